import QtQuick
import Zelvano

// The two branch addresses side by side, then the contact buttons in two rows.
Column {
    objectName: "AddressSocials"

    SpreadRow {
        objectName: "addressRow"
        width: parent.width

        StyledText {
            objectName: "addressElsward"
            text: qsTrId("addressElsward")
            textStyle: ContentStyles.address
            wrapMode: Text.NoWrap
        }
        StyledText {
            objectName: "addressMoorvliet"
            text: qsTrId("addressMoorvliet")
            textStyle: ContentStyles.address
            wrapMode: Text.NoWrap
        }
    }
    Item {
        width: 1
        height: ContentLayout.contactRowsGap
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
        height: ContentLayout.smallGap
    }
    SpreadRow {
        objectName: "socialRow"
        width: parent.width

        InstagramButton {}
        FacebookButton {}
    }
}
