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

    implicitWidth: MacShellStyle.contentMinWidth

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

            x: MacShellStyle.contentPadding
            y: MacShellStyle.toolbarHeight + MacShellStyle.contentPadding
            width: scroller.width - 2 * MacShellStyle.contentPadding
            height: scroller.height - MacShellStyle.toolbarHeight - 2 * MacShellStyle.contentPadding
        }
    }

    Rectangle {
        objectName: "macToolbar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: MacShellStyle.toolbarHeight
        opacity: MacShellStyle.toolbarOpacity
        color: page.Material.background

        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: MacShellStyle.toolbarInset
            spacing: MacShellStyle.toolbarSpacing

            SidebarToggle {
                anchors.verticalCenter: parent.verticalCenter
                isDark: SystemBrightness.isDark
                onClicked: if (page.shellState) page.shellState.toggleSidebar()
            }
            Text {
                objectName: "macToolbarTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: MacShellStyle.toolbarTitleWidth
                elide: Text.ElideRight
                text: qsTrId(page.titleKey)
                font: MacTypography.typography(SystemBrightness.isDark).headline.font
                color: page.Material.foreground
            }
        }
    }
}
