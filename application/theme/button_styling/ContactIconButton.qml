import QtQuick
import QtQuick.Controls.Material
import Zelvano

// A bare icon button for a social page; a tap hands the page's address to the system.
Item {
    id: control

    required property int contact
    property string name

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ToolButton {
        id: button

        objectName: "contactIconButton"
        anchors.fill: parent
        text: ContactButtonStyle.glyph(control.contact)
        font.family: ContactButtonStyle.iconFamily(control.contact)
        font.pixelSize: ContactButtonStyle.iconSize
        Material.foreground: ContactButtonStyle.iconColor(control.contact)
        Accessible.name: control.name
        onClicked: LinkLauncher.open(ContactButtonStyle.address(control.contact))
    }
}
