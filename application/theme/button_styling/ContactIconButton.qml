import QtQuick
import Zelvano

// A bare icon button for a social page; a tap hands the page's address to the system.
ButtonFace {
    id: control

    required property int contact
    property string name

    implicitWidth: Look.contact.iconButtonSize
    implicitHeight: Look.contact.iconButtonSize
    radius: Look.contact.iconButtonSize / 2
    // The icon in a box of its size in the middle of the touch target.
    padding: Look.contact.iconButtonPadding
    Accessible.name: control.name
    onClicked: LinkLauncher.open(ContactAddresses.address(control.contact))

    contentItem: Text {
        objectName: "contactIcon"
        text: Look.contact.glyph(control.contact)
        font.family: Look.contact.iconFamily(control.contact)
        font.pixelSize: Look.contact.iconSize
        color: Look.contact.iconColor(control.contact)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
