import QtQuick
import Zelvano

// The sidebar shell of macOS: a window with the screen list in a sidebar on the left and the selected page beside
// it, inside the platform menu bar.
Item {
    id: shell

    objectName: "MacApp"

    // A screen asked for at start is chosen as the sidebar would; the shell's own first screen otherwise.
    Component.onCompleted: macState.pageIndex = StartOptions.initialScreen

    MacAppState {
        id: macState

        windowWidth: shell.width
    }

    MacPlatformMenuBar {
        anchors.fill: parent
        menus: MacosPlatformMenu.menuBarItems()

        MacSidebar {
            id: sidebar

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: macState.sidebarWidth
            visible: macState.isSidebarShown
            pageIndex: macState.pageIndex
            isDark: SystemBrightness.isDark
            onSelected: index => macState.pageIndex = index
            onDragged: width => macState.dragSidebarTo(width)
        }

        // The selected page fills the area beside the sidebar; the others wait hidden, keeping their state.
        Item {
            id: content

            readonly property int currentIndex: macState.pageIndex

            objectName: "macContent"
            anchors.left: sidebar.visible ? sidebar.right : parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.max(MacShellStyle.contentMinWidth, parent.width - x)

            // Entry 0 keeps a page stack of its own.
            CupertinoStackView {
                objectName: "macHomeStack"
                anchors.fill: parent
                visible: content.currentIndex === 0
                initialItem: MacScreen1 {
                    shellState: macState
                }
            }
            MacScreen2 {
                anchors.fill: parent
                visible: content.currentIndex === 1
                shellState: macState
            }
            MacScreen3 {
                anchors.fill: parent
                visible: content.currentIndex === 2
                shellState: macState
            }
            MacScreen4 {
                anchors.fill: parent
                visible: content.currentIndex === 3
                shellState: macState
            }
        }
    }
}
