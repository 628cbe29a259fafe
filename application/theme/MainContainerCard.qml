import QtQuick
import Zelvano

// A titled content card: the title on one line, the brand divider, then the content in a column as wide as the
// card's inside (children fill it or centre themselves in it).
FocusScope {
    id: card

    property string title
    default property alias content: body.data

    objectName: "MainContainerCard"
    implicitWidth: frame.implicitWidth + 2 * Look.card.margin
    implicitHeight: frame.implicitHeight + 2 * Look.card.margin

    Rectangle {
        id: frame

        objectName: "cardFrame"
        anchors.fill: parent
        anchors.margins: Look.card.margin
        implicitWidth: column.implicitWidth + 2 * Look.card.padding
        implicitHeight: column.implicitHeight + 2 * Look.card.padding
        radius: Look.card.radius
        color: Look.card.fill
        border.width: Look.card.borderWidth
        border.color: Look.card.borderColor
        clip: true

        Column {
            id: column

            x: Look.card.padding
            y: Look.card.padding
            width: frame.width - 2 * Look.card.padding
            topPadding: Look.card.titleGap
            spacing: Look.card.titleGap

            ThemedText {
                objectName: "cardTitle"
                width: column.width
                text: card.title
                textStyle: Look.card.titleStyle
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // The divider and the content, the gap between them inside the content's column, so that an empty card
            // keeps it too.
            Column {
                width: column.width

                DivLine120 {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Column {
                    id: body

                    objectName: "cardContent"
                    width: column.width
                    topPadding: Look.card.titleGap
                }
            }
        }
    }
}
