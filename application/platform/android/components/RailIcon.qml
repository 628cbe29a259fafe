import QtQuick
import QtQuick.Controls.Material
import Zelvano

// A rail destination's icon, wrapped in a tooltip that shows the destination's label while the pointer is on it.
Label {
    id: icon

    required property string tooltip
    /// The item the tooltip stands beside, level with it: the destination, which spans the rail.
    required property Item tooltipBeside

    objectName: "railIcon"
    // The destination carries the label; the glyph means nothing spoken.
    Accessible.ignored: true
    font.pixelSize: Look.materialShell.iconSize

    HoverHandler {
        id: hover
    }
    // Beside the rail rather than above the icon, where it would cover the destination above or the app bar.
    ToolTip {
        objectName: "railToolTip"
        parent: icon.tooltipBeside
        x: parent ? parent.width + Look.materialShell.railToolTipGap : 0
        y: parent ? (parent.height - height) / 2 : 0
        visible: hover.hovered
        text: icon.tooltip
    }
}
