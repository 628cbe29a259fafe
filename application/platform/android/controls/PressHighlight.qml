import QtQuick
import QtQuick.Templates as T
import Zelvano

// The touch feedback of the shell's controls: while pressed, the theme's highlight colour. No ripple spreads from
// the touch: the themes' splash colour is transparent.
Rectangle {
    required property T.AbstractButton control

    objectName: "pressHighlight"
    color: control.down ? Look.material.highlightColor : "transparent"
}
