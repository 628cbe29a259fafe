import QtQuick
import Zelvano

// An untitled content card whose content box is as wide as the view, or narrower where the parent says so.
FocusScope {
    id: card

    default property alias content: body.data

    objectName: "ItemContainerCard"
    implicitWidth: card.Window.width + 2 * (DesignElements.cardMargin + DesignElements.cardPadding)
    implicitHeight: frame.implicitHeight + 2 * DesignElements.cardMargin

    Rectangle {
        id: frame

        objectName: "cardFrame"
        anchors.fill: parent
        anchors.margins: DesignElements.cardMargin
        implicitHeight: body.implicitHeight + 2 * DesignElements.cardPadding
        radius: DesignElements.cardRadius
        color: DesignElements.cardFill
        border.width: DesignElements.cardBorderWidth
        border.color: DesignElements.cardBorderColor
        clip: true

        Column {
            id: body

            objectName: "cardContent"
            x: DesignElements.cardPadding
            y: DesignElements.cardPadding
            width: Math.min(card.Window.width, frame.width - 2 * DesignElements.cardPadding)
        }
    }
}
