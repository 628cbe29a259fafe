import QtQuick
import Zelvano

// A bare icon button for a social page; a tap hands the page's address to the system.
ButtonFace {
    id: control

    required property int contact
    property string name

    implicitWidth: ContactButtonStyle.iconButtonSize
    implicitHeight: ContactButtonStyle.iconButtonSize
    radius: ContactButtonStyle.iconButtonSize / 2
    Accessible.name: control.name
    onClicked: LinkLauncher.open(ContactButtonStyle.address(control.contact))

    contentItem: Text {
        objectName: "contactIcon"
        text: ContactButtonStyle.glyph(control.contact)
        font.family: ContactButtonStyle.iconFamily(control.contact)
        font.pixelSize: ContactButtonStyle.iconSize
        color: ContactButtonStyle.iconColor(control.contact)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
