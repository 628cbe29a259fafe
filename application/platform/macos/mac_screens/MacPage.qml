import QtQuick
import QtQuick.Controls.Material
import Zelvano

// A macOS-style page: a scroll view that can always be scrolled, under a pinned toolbar with the page's title and
// the sidebar toggle; the content is inset on every side.
Item {
    id: page

    property MacAppState shellState: null
    property string titleKey
    default property alias content: body.data

    implicitWidth: Look.macSidebar.contentMinWidth

    Rectangle {
        objectName: "macToolbar"
        // Above the content it pins over, and first in the Tab order, as it sits at the top.
        z: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Look.macSidebar.toolbarHeight
        opacity: Look.macSidebar.toolbarOpacity
        color: page.Material.background

        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Look.macSidebar.toolbarInset
            spacing: Look.macSidebar.toolbarSpacing

            SidebarToggle {
                anchors.verticalCenter: parent.verticalCenter
                onClicked: if (page.shellState) page.shellState.toggleSidebar()
            }
            ThemedText {
                objectName: "macToolbarTitle"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
                width: Look.macSidebar.toolbarTitleWidth
                elide: Text.ElideRight
                text: qsTrId(page.titleKey)
                textStyle: Look.typography.headline
                color: page.Material.foreground
            }
        }
    }

    Flickable {
        id: scroller

        objectName: "macScrollView"
        anchors.fill: parent
        contentWidth: width
        // One pixel more than the view, so that it can always be scrolled.
        contentHeight: height + 1
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: body

            x: Look.macSidebar.contentPadding
            y: Look.macSidebar.toolbarHeight + Look.macSidebar.contentPadding
            width: scroller.width - 2 * Look.macSidebar.contentPadding
            height: scroller.height - Look.macSidebar.toolbarHeight - 2 * Look.macSidebar.contentPadding
        }
    }
}
