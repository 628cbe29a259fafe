import QtQuick
import Zelvano

// Opens a WhatsApp conversation with the business: an elevated button in the theme's elevated-button style. When
// the address cannot be opened the error is raised and left uncaught: the QML engine reports it, the screen stays
// as it is and the button stays usable.
ButtonFace {
    objectName: "ContactButton"
    fill: Look.material.elevatedButton.background
    radius: Look.material.elevatedButton.radius
    // An edge of its own: the elevated face alone hardly differs from the card it lies on.
    borderWidth: 1
    borderColor: Look.contact.workBorderColor
    horizontalPadding: Look.material.elevatedButton.horizontalPadding
    verticalPadding: Look.material.elevatedButton.verticalPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: qsTrId("contactUs")
    Accessible.description: qsTrId(ContactAddresses.descriptionKey(Contacts.WhatsApp))
    onClicked: launcher.launchWhatsAppURL()

    // No ids inside: the control builds its content item late. The row is its only child.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: Look.layout.gap

            Text {
                // The button carries the name; its face says it again or is an icon glyph.
                Accessible.ignored: true
                objectName: "contactIcon"
                anchors.verticalCenter: parent.verticalCenter
                // In a box of its size, whatever the brand glyph's own measures.
                width: Look.contact.workIconSize
                height: Look.contact.workIconSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: Look.contact.glyph(Contacts.WhatsApp)
                font.family: Look.contact.iconFamily(Contacts.WhatsApp)
                font.pixelSize: Look.contact.workIconSize
                color: Look.contact.workIconColor
            }
            StyledText {
                objectName: "workContactLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("contactUs")
                contentText: Look.text.contactLabel
                wrapMode: Text.NoWrap
            }
        }
    }

    WhatsAppLauncher {
        id: launcher

        links: LinkLauncher
        onFailed: message => {
            throw new Error(message);
        }
    }
}
