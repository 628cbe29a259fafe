import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Zelvano

// The ring around a control that has the keyboard focus from the keyboard (not from a tap); a child of the control,
// coloured for the brightness the control is drawn in.
Rectangle {
    required property T.Control control
    /// How far the ring lies outside the control's edge; negative draws it inside.
    property real offset: Look.button.focusRingOffset

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -offset
    visible: control.visualFocus
    radius: Math.abs(offset) * 2
    color: "transparent"
    border.width: Look.button.focusRingWidth
    border.color: Look.button.focusRingColor
    z: 1
}
