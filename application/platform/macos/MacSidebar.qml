pragma ComponentBehavior: Bound

import QtQuick
import Zelvano

// The window's sidebar: the screen list below the title bar, the order button at its foot, and a draggable edge.
// Its surface, its selection and its push button follow whether the window is active, as macOS draws them.
Rectangle {
    id: sidebar

    property int pageIndex: 0
    property bool isDark: false
    readonly property bool isActive: Window.active
    readonly property color textColor: MacTypography.typography(isDark).body.color

    signal selected(int index)
    signal dragged(real width)

    objectName: "macSidebar"
    color: MacShellStyle.sidebarColor(isDark, isActive)

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: MacShellStyle.sidebarTopGap
        anchors.leftMargin: MacShellStyle.sidebarInset
        anchors.rightMargin: MacShellStyle.sidebarInset

        Repeater {
            model: Destinations.appDestinations

            ButtonFace {
                id: item

                required property var modelData
                readonly property bool highlighted: sidebar.pageIndex === modelData.index
                readonly property color tint: MacShellStyle.sidebarItemColor(highlighted, sidebar.isActive,
                                                                             sidebar.textColor)

                objectName: "macSidebarItem" + modelData.index
                width: parent.width
                height: MacShellStyle.sidebarItemHeight
                leftPadding: MacShellStyle.sidebarItemPadding
                rightPadding: MacShellStyle.sidebarItemPadding
                radius: MacShellStyle.selectionRadius
                fill: highlighted ? MacShellStyle.selectionColor(sidebar.isDark, sidebar.isActive) : "transparent"
                text: qsTrId(modelData.labelKey)
                Accessible.name: text
                onClicked: sidebar.selected(modelData.index)

                contentItem: Row {
                    spacing: MacShellStyle.sidebarItemSpacing

                    Text {
                        // The button carries the name; its face says it again or is an icon glyph.
                        Accessible.ignored: true
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.iconGlyph
                        font.family: item.modelData.iconFamily
                        font.pixelSize: MacShellStyle.sidebarIconSize
                        color: item.tint
                    }
                    Text {
                        // The button carries the name; its face says it again or is an icon glyph.
                        Accessible.ignored: true
                        objectName: "macSidebarLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.text
                        font: MacTypography.typography(sidebar.isDark).body.font
                        color: item.tint
                    }
                }

                HoverHandler {
                    cursorShape: Qt.ArrowCursor
                }
            }
        }
    }

    // A default push button of the macOS look, large control size, its label centred.
    ButtonFace {
        id: orderButton

        objectName: "macOrderButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: MacShellStyle.sidebarInset
        anchors.rightMargin: MacShellStyle.sidebarInset
        anchors.bottomMargin: MacShellStyle.orderButtonBottomGap
        height: MacShellStyle.orderButtonHeight
        radius: MacShellStyle.pushButtonRadius
        fill: MacShellStyle.pushButtonColor(sidebar.isDark, sidebar.isActive)
        text: qsTrId("orderFlower")
        Accessible.name: text
        onClicked: MacShellStyle.openOrderPage()

        contentItem: Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            objectName: "macOrderLabel"
            text: orderButton.text
            font: MacTypography.typography(sidebar.isDark).headline.font
            color: MacShellStyle.pushButtonLabelColor(sidebar.isDark, sidebar.isActive)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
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
