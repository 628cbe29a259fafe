import QtQuick
import QtQuick.Controls.Material
import Zelvano

// A rail destination's icon, wrapped in a tooltip that shows the destination's label while the pointer is on it.
Label {
    id: icon

    required property string tooltip

    objectName: "railIcon"
    // The destination carries the label; the glyph means nothing spoken.
    Accessible.ignored: true
    font.pixelSize: Look.materialShell.iconSize

    HoverHandler {
        id: hover
    }
    ToolTip {
        objectName: "railToolTip"
        visible: hover.hovered
        text: icon.tooltip
    }
}
