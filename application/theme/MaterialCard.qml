import QtQuick
import Zelvano

// A transparent card in the card shape of the theme in effect, holding its content in a column inside its border.
FocusScope {
    id: card

    default property alias content: body.data
    /// The corner radius of the area inside the border. Qt Quick clips only to rectangles, so content that fills
    /// the card (the order button's face) takes this radius itself to follow the card's shape.
    readonly property real contentRadius: Math.max(0, DesignElements.materialCardRadius
                                                   - DesignElements.materialCardBorderWidth)

    objectName: "MaterialCard"
    implicitWidth: body.implicitWidth + 2 * (DesignElements.materialCardMargin + DesignElements.materialCardBorderWidth)
    implicitHeight: body.implicitHeight + 2 * (DesignElements.materialCardMargin
                                               + DesignElements.materialCardBorderWidth)

    Rectangle {
        id: frame

        objectName: "cardFrame"
        anchors.fill: parent
        anchors.margins: DesignElements.materialCardMargin
        radius: DesignElements.materialCardRadius
        color: "transparent"
        border.width: DesignElements.materialCardBorderWidth
        border.color: DesignElements.materialCardBorderColor

        // Inside the border, so that content filling the card leaves the border seen.
        Item {
            id: inside

            anchors.fill: parent
            anchors.margins: frame.border.width
            clip: true

            Column {
                id: body

                objectName: "cardContent"
                width: inside.width
            }
        }
    }
}
