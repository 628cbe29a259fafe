import QtQuick
import Zelvano

// A transparent card in the card shape of the theme in effect, holding its content in a column inside its border.
FocusScope {
    id: card

    default property alias content: body.data
    /// The corner radius of the area inside the border. Qt Quick clips only to rectangles, so content that fills
    /// the card (the order button's face) takes this radius itself to follow the card's shape.
    readonly property real contentRadius: Look.materialCard.contentRadius

    objectName: "MaterialCard"
    implicitWidth: body.implicitWidth + 2 * (Look.materialCard.margin + Look.materialCard.borderWidth)
    implicitHeight: body.implicitHeight + 2 * (Look.materialCard.margin
                                               + Look.materialCard.borderWidth)

    Rectangle {
        id: frame

        objectName: "cardFrame"
        anchors.fill: parent
        anchors.margins: Look.materialCard.margin
        radius: Look.materialCard.radius
        color: "transparent"
        border.width: Look.materialCard.borderWidth
        border.color: Look.materialCard.borderColor

        // Inside the border, so that content filling the card leaves the border seen. Not clipped: the focus ring of
        // a button that fills the card lies just outside the button, over the border and the margin.
        Item {
            id: inside

            anchors.fill: parent
            anchors.margins: frame.border.width

            Column {
                id: body

                objectName: "cardContent"
                width: inside.width
            }
        }
    }
}
