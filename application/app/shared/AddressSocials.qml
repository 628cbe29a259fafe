import QtQuick
import Zelvano

// The two branch addresses side by side, each with its route button, then the contact buttons in two rows.
Column {
    objectName: "AddressSocials"

    SpreadRow {
        objectName: "addressRow"
        width: parent.width

        Column {
            StyledText {
                id: elsward

                objectName: "addressElsward"
                text: qsTrId("addressElsward")
                textStyle: Look.text.address
                wrapMode: Text.NoWrap
            }
            RouteButton {
                anchors.horizontalCenter: elsward.horizontalCenter
                address: elsward.text
                branchName: OpeningHoursTable.heading(OpeningHoursTable.Elsward)
            }
        }
        Column {
            StyledText {
                id: moorvliet

                objectName: "addressMoorvliet"
                text: qsTrId("addressMoorvliet")
                textStyle: Look.text.address
                wrapMode: Text.NoWrap
            }
            RouteButton {
                anchors.horizontalCenter: moorvliet.horizontalCenter
                address: moorvliet.text
                branchName: OpeningHoursTable.heading(OpeningHoursTable.Moorvliet)
            }
        }
    }
    Item {
        width: 1
        height: Look.layout.contactRowsGap
    }
    SpreadRow {
        objectName: "contactRow"
        width: parent.width

        CallButton {}
        EmailButton {}
        WhatsAppButton {}
        SMSButton {}
    }
    Item {
        width: 1
        height: Look.layout.smallGap
    }
    SpreadRow {
        objectName: "socialRow"
        width: parent.width

        InstagramButton {}
        FacebookButton {}
    }
}
