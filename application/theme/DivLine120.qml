import QtQuick
import Zelvano

// The short brand-coloured line under every card title.
Rectangle {
    objectName: "DivLine120"
    implicitWidth: DesignElements.dividerWidth
    implicitHeight: DesignElements.dividerHeight
    color: DesignElements.dividerColor
}
