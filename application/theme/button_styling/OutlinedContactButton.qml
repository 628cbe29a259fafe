import QtQuick
import Zelvano

// An outlined contact button: a coloured icon and a short label; a tap hands the contact's address to the system.
Item {
    id: control

    required property int contact
    property string label

    readonly property double inset: ContactButtonStyle.innerPadding

    implicitWidth: icon.implicitWidth + row.spacing + label.implicitWidth
                   + 2 * (ContactButtonStyle.horizontalPadding + control.inset)
    implicitHeight: row.implicitHeight + 2 * (ContactButtonStyle.verticalPadding + control.inset)

    ButtonFace {
        objectName: "contactButton"
        anchors.fill: parent
        fill: ContactButtonStyle.background
        radius: ContactButtonStyle.radius
        borderWidth: ContactButtonStyle.borderWidth
        borderColor: ContactButtonStyle.borderColor
        Accessible.name: control.label
        Accessible.description: ContactButtonStyle.descriptionKey(control.contact) === ""
                                ? "" : qsTrId(ContactButtonStyle.descriptionKey(control.contact))
        onClicked: LinkLauncher.open(ContactButtonStyle.address(control.contact))
    }

    // Above the button; it takes no input, so taps reach the button.
    Row {
        id: row

        // The label gives way (elided where the style says so) when the button is narrower than its content;
        // widths follow from the texts' natural widths only, so the row never measures itself.
        readonly property double room: control.width - 2 * (ContactButtonStyle.horizontalPadding + control.inset)

        anchors.centerIn: parent
        spacing: ContactButtonStyle.iconSpacing

        Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            id: icon

            objectName: "contactIcon"
            anchors.verticalCenter: row.verticalCenter
            text: ContactButtonStyle.glyph(control.contact)
            font.family: ContactButtonStyle.iconFamily(control.contact)
            font.pixelSize: ContactButtonStyle.iconSize
            color: ContactButtonStyle.iconColor(control.contact)
        }
        Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            id: label

            objectName: "contactLabel"
            anchors.verticalCenter: row.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, row.room - row.spacing - icon.implicitWidth))
            text: control.label
            font: ContactButtonStyle.labelStyle.font
            color: ContactButtonStyle.labelStyle.color
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: ContactButtonStyle.isLabelElided ? Text.ElideRight : Text.ElideNone
        }
    }
}
