import QtQuick
import Zelvano

// The Home screen's content: the shop's notices, introduction, order button, people and addresses on the left; the
// picture cards on the right, or under the address card on small screens.
ContentColumns {
    objectName: "Screen1Content"

    NoticeCards {
        width: parent.width
    }
    Photo {
        objectName: "homeHeader"
        anchors.horizontalCenter: parent.horizontalCenter
        path: "assets/images/homeheader.jpg"
    }
    Item {
        width: 1
        height: Look.layout.headerGap
    }
    MainContainerCard {
        objectName: "introCard"
        width: parent.width
        title: qsTrId("foundation")

        IntroText {
            width: parent.width
        }
    }
    ItemContainerCard {
        objectName: "orderCard"
        width: parent.width
        verticalPadding: Look.layout.gap

        OrderFlowersButton {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    ItemContainerCard {
        objectName: "peopleCard"
        width: parent.width

        Photo {
            objectName: "peoplePhoto"
            anchors.horizontalCenter: parent.horizontalCenter
            path: "assets/images/speciale-mensen-01.jpg"
        }
    }
    MainContainerCard {
        objectName: "addressCard"
        width: parent.width
        title: qsTrId("foundation")

        AddressSocials {
            width: parent.width
        }
    }

    side: [
        HomeImages {
            width: parent.width
        },
        HomeFooterImages {
            width: parent.width
        }
    ]
}
