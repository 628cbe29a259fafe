import QtQuick
import QtQuick.Controls.Material
import Zelvano

// Opens a WhatsApp conversation with the business. When the address cannot be opened the error is raised and
// left uncaught: the QML engine reports it, the screen stays as it is and the button stays usable.
Button {
    objectName: "ContactButton"
    Accessible.name: qsTrId("contactUs")
    Material.background: CurrentTheme.material.elevatedButton.background
    Material.elevation: CurrentTheme.material.elevatedButton.elevation
    leftPadding: CurrentTheme.material.elevatedButton.horizontalPadding
    rightPadding: CurrentTheme.material.elevatedButton.horizontalPadding
    onClicked: launcher.launchWhatsAppURL()

    contentItem: Row {
        spacing: ContentLayout.gap

        Text {
            objectName: "contactIcon"
            anchors.verticalCenter: parent.verticalCenter
            text: ContactButtonStyle.glyph(ContactButtonStyle.WhatsApp)
            font.family: ContactButtonStyle.iconFamily(ContactButtonStyle.WhatsApp)
            font.pixelSize: ContentLayout.contactIconSize
            color: ContentLayout.contactIconColor
        }
        StyledText {
            objectName: "contactLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("contactUs")
            textStyle: ContentStyles.contactLabel
            wrapMode: Text.NoWrap
        }
    }

    WhatsAppLauncher {
        id: launcher

        onFailed: message => {
            throw new Error(message);
        }
    }
}
