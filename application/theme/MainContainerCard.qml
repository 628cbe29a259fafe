import QtQuick
import Zelvano

// A titled content card: the title on one line, the brand divider, then the content in a column as wide as the
// card's inside (children fill it or centre themselves in it).
FocusScope {
    id: card

    property string title
    default property alias content: body.data

    objectName: "MainContainerCard"
    implicitWidth: frame.implicitWidth + 2 * DesignElements.cardMargin
    implicitHeight: frame.implicitHeight + 2 * DesignElements.cardMargin

    Rectangle {
        id: frame

        objectName: "cardFrame"
        anchors.fill: parent
        anchors.margins: DesignElements.cardMargin
        implicitWidth: column.implicitWidth + 2 * DesignElements.cardPadding
        implicitHeight: column.implicitHeight + 2 * DesignElements.cardPadding
        radius: DesignElements.cardRadius
        color: DesignElements.cardFill
        border.width: DesignElements.cardBorderWidth
        border.color: DesignElements.cardBorderColor
        clip: true

        Column {
            id: column

            x: DesignElements.cardPadding
            y: DesignElements.cardPadding
            width: frame.width - 2 * DesignElements.cardPadding

            Item {
                width: 1
                height: DesignElements.titleGap
            }
            Text {
                objectName: "cardTitle"
                width: column.width
                text: card.title
                font: DesignElements.titleStyle.font
                color: DesignElements.titleStyle.color
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item {
                width: 1
                height: DesignElements.titleGap
            }
            DivLine120 {
                anchors.horizontalCenter: column.horizontalCenter
            }
            Item {
                width: 1
                height: DesignElements.titleGap
            }
            Column {
                id: body

                objectName: "cardContent"
                width: column.width
            }
        }
    }
}
