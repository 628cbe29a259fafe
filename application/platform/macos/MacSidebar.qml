pragma ComponentBehavior: Bound

import QtQuick
import Zelvano

// The window's sidebar: the screen list below the title bar, the order button at its foot, and a draggable edge.
// Its surface, its selection and its push button follow whether the window is active, as macOS draws them.
Rectangle {
    id: sidebar

    property int pageIndex: 0
    readonly property bool isActive: Window.active

    signal selected(int index)
    signal dragged(real width)

    objectName: "macSidebar"
    color: Look.macSidebar.sidebarColor(isActive)

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Look.macSidebar.sidebarTopGap
        anchors.leftMargin: Look.macSidebar.sidebarInset
        anchors.rightMargin: Look.macSidebar.sidebarInset

        Repeater {
            model: Destinations.appDestinations

            ButtonFace {
                id: item

                required property var modelData
                readonly property bool highlighted: sidebar.pageIndex === modelData.index
                readonly property color tint: Look.macSidebar.itemColor(highlighted, sidebar.isActive)

                objectName: "macSidebarItem" + modelData.index
                width: parent.width
                height: Look.macSidebar.sidebarItemHeight
                leftPadding: Look.macSidebar.sidebarItemPadding
                rightPadding: Look.macSidebar.sidebarItemPadding
                radius: Look.macSidebar.selectionRadius
                fill: highlighted ? Look.macSidebar.selectionColor(sidebar.isActive) : "transparent"
                text: qsTrId(modelData.labelKey)
                Accessible.name: text
                Accessible.selectable: true
                Accessible.selected: highlighted
                // Qt 6.4 tells no screen reader of the state's change; a description says it where the item is read.
                Accessible.description: highlighted ? qsTrId("selected") : ""
                onClicked: sidebar.selected(modelData.index)

                contentItem: Row {
                    spacing: Look.macSidebar.sidebarItemSpacing

                    Text {
                        // The button carries the name; its face says it again or is an icon glyph.
                        Accessible.ignored: true
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.iconGlyph
                        font.family: item.modelData.iconFamily
                        font.pixelSize: Look.macSidebar.sidebarIconSize
                        color: item.tint
                    }
                    ThemedText {
                        // The button carries the name; its face says it again or is an icon glyph.
                        Accessible.ignored: true
                        objectName: "macSidebarLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.text
                        textStyle: Look.typography.body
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
        anchors.leftMargin: Look.macSidebar.sidebarInset
        anchors.rightMargin: Look.macSidebar.sidebarInset
        anchors.bottomMargin: Look.macSidebar.orderButtonBottomGap
        height: Look.macSidebar.orderButtonHeight
        radius: Look.macSidebar.pushButtonRadius
        fill: Look.macSidebar.pushButtonColor(sidebar.isActive)
        text: qsTrId("orderFlower")
        Accessible.name: text
        onClicked: LinkLauncher.open(ContactAddresses.orderPage)

        contentItem: ThemedText {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            objectName: "macOrderLabel"
            text: orderButton.text
            textStyle: Look.typography.headline
            color: Look.macSidebar.pushButtonLabelColor(sidebar.isActive)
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
        width: Look.macSidebar.sidebarDragHandleWidth
        cursorShape: Qt.SizeHorCursor
        onPositionChanged: mouse => sidebar.dragged(mapToItem(sidebar, mouse.x, 0).x)
    }
}
