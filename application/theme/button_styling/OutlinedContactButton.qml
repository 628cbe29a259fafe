import QtQuick
import Zelvano

// An outlined contact button: a coloured icon and a short label; a tap hands the contact's address to the system.
Item {
    id: control

    required property int contact
    property string label

    readonly property double inset: Look.contact.innerPadding

    implicitWidth: icon.width + row.spacing + label.implicitWidth
                   + 2 * (Look.contact.horizontalPadding + control.inset)
    implicitHeight: row.implicitHeight + 2 * (Look.contact.verticalPadding + control.inset)

    ButtonFace {
        objectName: "contactButton"
        anchors.fill: parent
        fill: Look.contact.background
        radius: Look.contact.radius
        borderWidth: Look.contact.borderWidth
        borderColor: Look.contact.borderColor
        Accessible.name: control.label
        Accessible.description: ContactAddresses.descriptionKey(control.contact) === ""
                                ? "" : qsTrId(ContactAddresses.descriptionKey(control.contact))
        onClicked: LinkLauncher.open(ContactAddresses.address(control.contact))
    }

    // Above the button; it takes no input, so taps reach the button.
    Row {
        id: row

        // The label gives way (elided where the style says so) when the button is narrower than its content;
        // widths follow from the texts' natural widths only, so the row never measures itself.
        readonly property double room: control.width - 2 * (Look.contact.horizontalPadding + control.inset)

        anchors.centerIn: parent
        spacing: Look.contact.iconSpacing

        Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            id: icon

            objectName: "contactIcon"
            anchors.verticalCenter: row.verticalCenter
            // Every icon in a box of its size, whatever the glyph's own measures.
            width: Look.contact.iconSize
            height: Look.contact.iconSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Look.contact.glyph(control.contact)
            font.family: Look.contact.iconFamily(control.contact)
            font.pixelSize: Look.contact.iconSize
            color: Look.contact.iconColor(control.contact)
        }
        ThemedText {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            id: label

            objectName: "contactLabel"
            anchors.verticalCenter: row.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, row.room - row.spacing - icon.width))
            text: control.label
            textStyle: Look.contact.labelStyle
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Look.contact.isLabelElided ? Text.ElideRight : Text.ElideNone
        }
    }
}
