pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The window's sidebar: the screen list below the title bar, the order button at its foot, and a draggable edge.
Rectangle {
    id: sidebar

    property int pageIndex: 0
    property bool isDark: false

    signal selected(int index)
    signal dragged(real width)

    objectName: "macSidebar"
    color: isDark ? "#e6282828" : "#e6ececec"

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: MacShellStyle.sidebarTopGap
        anchors.leftMargin: 10
        anchors.rightMargin: 10

        Repeater {
            model: Destinations.appDestinations

            ItemDelegate {
                id: item

                required property var modelData

                objectName: "macSidebarItem" + modelData.index
                width: parent.width
                height: MacShellStyle.sidebarItemHeight
                highlighted: sidebar.pageIndex === modelData.index
                text: qsTrId(modelData.labelKey)
                Accessible.name: text
                icon.color: "transparent"
                onClicked: sidebar.selected(modelData.index)

                contentItem: Row {
                    spacing: 8

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.iconGlyph
                        font.family: item.modelData.iconFamily
                        font.pixelSize: MacShellStyle.sidebarIconSize
                        color: item.Material.foreground
                    }
                    Text {
                        objectName: "macSidebarLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.text
                        font: MacTypography.typography(sidebar.isDark).body.font
                        color: item.Material.foreground
                    }
                }

                HoverHandler {
                    cursorShape: Qt.ArrowCursor
                }
            }
        }
    }

    Button {
        id: orderButton

        objectName: "macOrderButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: MacShellStyle.orderButtonBottomGap
        text: qsTrId("orderFlower")
        Accessible.name: text
        onClicked: MacShellStyle.openOrderPage()

        contentItem: Text {
            text: orderButton.text
            font: MacTypography.typography(sidebar.isDark).headline.font
            color: orderButton.Material.foreground
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        HoverHandler {
            cursorShape: Qt.ArrowCursor
        }
    }

    MouseArea {
        objectName: "macSidebarEdge"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: MacShellStyle.sidebarDragHandleWidth
        cursorShape: Qt.SizeHorCursor
        onPositionChanged: mouse => sidebar.dragged(mapToItem(sidebar, mouse.x, 0).x)
    }
}
