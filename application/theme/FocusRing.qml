import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Zelvano

// The ring around a control that has the keyboard focus from the keyboard (not from a tap), or around another item
// the keyboard reaches (a photograph of the gallery); a child of it, coloured for the brightness it is drawn in.
Rectangle {
    property T.Control control
    /// Whether the ring shows: while the control has its focus from the keyboard.
    property bool shown: control ? control.visualFocus : false
    /// How far the ring lies outside the control's edge; negative draws it inside.
    property real offset: Look.button.focusRingOffset

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -offset
    visible: shown
    radius: Math.abs(offset) * 2
    color: "transparent"
    border.width: Look.button.focusRingWidth
    border.color: Look.button.focusRingColor
    z: 1
}
