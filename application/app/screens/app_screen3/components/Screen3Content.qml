import QtQuick
import Zelvano

// The Work screen's content: introduction and contact button on the left; the three options and the address
// card on the right, or under the contact button on small screens.
ContentColumns {
    objectName: "Screen3Content"

    Photo {
        objectName: "workHeader"
        anchors.horizontalCenter: parent.horizontalCenter
        path: "assets/images/zelvano-werken-en-leren.jpg"
    }
    MainContainerCard {
        objectName: "workIntroCard"
        width: parent.width
        title: qsTrId("workLearn")

        Screen3IntroText {
            width: parent.width
        }
    }
    ItemContainerCard {
        objectName: "contactCard"
        width: parent.width

        ContactButton {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    side: [
        MainContainerCard {
            objectName: "dagbestedingCard"
            width: parent.width
            title: qsTrId("dagbesteding")

            Dagbesteding {
                width: parent.width
            }
        },
        MainContainerCard {
            objectName: "werkplekCard"
            width: parent.width
            title: qsTrId("werkplek")

            WerkPlek {
                width: parent.width
            }
        },
        MainContainerCard {
            objectName: "leerplekCard"
            width: parent.width
            title: qsTrId("leerplek")

            LeerPlek {
                width: parent.width
            }
        },
        MainContainerCard {
            objectName: "addressCard"
            width: parent.width
            title: qsTrId("foundation")

            AddressSocials {
                width: parent.width
            }
        }
    ]
}
