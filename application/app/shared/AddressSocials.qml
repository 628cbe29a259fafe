import QtQuick
import Zelvano

// The two branch addresses side by side, each with its route button, then the contact buttons in two rows.
Column {
    objectName: "AddressSocials"
    spacing: Look.layout.contactRowsGap

    SpreadRow {
        objectName: "addressRow"
        width: parent.width

        Column {
            StyledText {
                id: elsward

                objectName: "addressElsward"
                text: qsTrId("addressElsward")
                contentText: Look.text.address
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
                contentText: Look.text.address
                wrapMode: Text.NoWrap
            }
            RouteButton {
                anchors.horizontalCenter: moorvliet.horizontalCenter
                address: moorvliet.text
                branchName: OpeningHoursTable.heading(OpeningHoursTable.Moorvliet)
            }
        }
    }
    Column {
        width: parent.width
        spacing: Look.layout.smallGap

        SpreadRow {
            objectName: "contactRow"
            width: parent.width

            CallButton {}
            EmailButton {}
            WhatsAppButton {}
            SMSButton {}
        }
        SpreadRow {
            objectName: "socialRow"
            width: parent.width

            InstagramButton {}
            FacebookButton {}
        }
    }
}
