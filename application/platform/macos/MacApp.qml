import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The sidebar shell of macOS: a window with the screen list in a sidebar on the left and the selected page beside
// it, inside the platform menu bar.
Item {
    id: shell

    objectName: "MacApp"

    // A screen asked for at start is chosen as the sidebar would; the shell's own first screen otherwise.
    Component.onCompleted: macState.pageIndex = Screens.startIndex(StartOptions.initialScreen)

    ScreenPages {
        id: pages
    }
    MacAppState {
        id: macState

        windowWidth: shell.width
    }

    ScreenAnnouncement {
        screen: macState.pageIndex
    }

    // A screen chosen while its page had the focus: the new page takes it.
    PageFocus {
        page: content.item
    }

    // The keys of a desktop app's tabs; the menu bar keeps only its own menus.
    ScreenKeys {
        onChosen: index => macState.pageIndex = index
    }

    MacPlatformMenuBar {
        anchors.fill: parent
        menus: MacosPlatformMenu.menuBarItems()

        // Only the entry at the selected index is made, anew whenever the selection changes: entry 0 a page stack of
        // its own whose first page is Home's, the others the pages themselves. It fills the area beside the sidebar.
        Loader {
            id: content

            readonly property int currentIndex: macState.pageIndex

            objectName: "macContent"
            // The screen's page, named for screen readers with the screen's name.
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTrId(Destinations.appDestinations[currentIndex].labelKey)
            anchors.left: sidebar.visible ? sidebar.right : parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.max(Look.macSidebar.contentMinWidth, parent.width - x)
            sourceComponent: currentIndex === 0 ? homeStack : pages.mac[currentIndex]
            // Home's stack hands the state to its first page itself.
            onLoaded: if (currentIndex !== 0) item.shellState = macState
        }

        MacSidebar {
            id: sidebar

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: macState.sidebarWidth
            visible: macState.isSidebarShown
            pageIndex: macState.pageIndex
            onSelected: index => macState.pageIndex = index
            onDragged: width => macState.dragSidebarTo(width)
        }
    }

    // Qt 6.4's Loader cannot make components of a bound file, so the stack reaches the shell's state through the
    // file's scope.
    Component {
        id: homeStack

        CupertinoStackView {
            objectName: "macHomeStack"
            Component.onCompleted: push(pages.mac[0], {"shellState": macState}, StackView.Immediate) // qmllint disable unqualified
        }
    }
}
