import QtQuick
import Zelvano

// The short brand-coloured line under every card title.
Rectangle {
    objectName: "DivLine120"
    implicitWidth: Look.card.dividerWidth
    implicitHeight: Look.card.dividerHeight
    color: Look.card.dividerColor
}
