import QtQuick
import Zelvano

// The Company screen's content: the shop's notices and the story on the left; the addresses, opening hours and the
// About button on the right, or under the story on small screens.
ContentColumns {
    id: content

    objectName: "Screen4Content"

    NoticeCards {
        width: parent.width
    }
    Photo {
        objectName: "companyHeader"
        anchors.horizontalCenter: parent.horizontalCenter
        path: "assets/images/company-header.jpg"
    }
    Item {
        width: 1
        height: Look.layout.headerGap
    }
    ItemContainerCard {
        objectName: "storyCard"
        width: parent.width

        Screen4Text {
            width: parent.width
        }
    }

    side: [
        MainContainerCard {
            objectName: "addressCard"
            width: parent.width
            title: qsTrId("foundation")

            AddressSocials {
                width: parent.width
            }
        },
        MainContainerCard {
            objectName: "openingHoursCard"
            width: parent.width
            title: qsTrId("openinghours")

            OpeningHours {
                width: parent.width
            }
        },
        Item {
            width: 1
            height: Look.layout.smallGap
        },
        AboutThisAppButton {
            anchors.horizontalCenter: parent.horizontalCenter
        },
        Item {
            objectName: "gapUnderAbout"
            width: 1
            height: Look.layout.smallGap
            visible: content.isSmall
        }
    ]
}
