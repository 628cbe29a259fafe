import QtQuick
import Zelvano

// An untitled content card whose content box is as wide as the view, or narrower where the parent says so.
FocusScope {
    id: card

    default property alias content: body.data
    /// Space above and below the content, inside the card's padding.
    property real verticalPadding: 0

    objectName: "ItemContainerCard"
    implicitWidth: card.Window.width + 2 * (Look.card.margin + Look.card.padding)
    implicitHeight: frame.implicitHeight + 2 * Look.card.margin

    Rectangle {
        id: frame

        objectName: "cardFrame"
        anchors.fill: parent
        anchors.margins: Look.card.margin
        implicitHeight: body.implicitHeight + 2 * Look.card.padding
        radius: Look.card.radius
        color: Look.card.fill
        border.width: Look.card.borderWidth
        border.color: Look.card.borderColor
        clip: true

        Column {
            id: body

            objectName: "cardContent"
            x: Look.card.padding
            y: Look.card.padding
            width: Math.min(card.Window.width, frame.width - 2 * Look.card.padding)
            topPadding: card.verticalPadding
            bottomPadding: card.verticalPadding
        }
    }
}
