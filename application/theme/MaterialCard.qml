import QtQuick
import Zelvano

// A transparent card in the card shape of the theme in effect, holding its content in a column.
FocusScope {
    id: card

    default property alias content: body.data

    objectName: "MaterialCard"
    implicitWidth: body.implicitWidth + 2 * DesignElements.materialCardMargin
    implicitHeight: body.implicitHeight + 2 * DesignElements.materialCardMargin

    Rectangle {
        id: frame

        objectName: "cardFrame"
        anchors.fill: parent
        anchors.margins: DesignElements.materialCardMargin
        radius: DesignElements.materialCardRadius
        color: "transparent"
        border.width: DesignElements.materialCardBorderWidth
        border.color: DesignElements.materialCardBorderColor
        clip: true

        Column {
            id: body

            objectName: "cardContent"
            width: frame.width
        }
    }
}
