pragma ComponentBehavior: Bound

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

    // The keys of a desktop app's tabs; the menu bar keeps only its own menus.
    ScreenKeys {
        onChosen: index => macState.pageIndex = index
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
            width: Math.max(Look.macSidebar.contentMinWidth, parent.width - x)

            // Entry 0 keeps a page stack of its own; the others are placed directly.
            CupertinoStackView {
                objectName: "macHomeStack"
                anchors.fill: parent
                visible: content.currentIndex === 0
                Component.onCompleted: push(pages.mac[0], {"shellState": macState},
                                            StackView.Immediate)
            }
            Repeater {
                model: Screens.count

                Loader {
                    id: page

                    required property int index

                    anchors.fill: parent
                    active: page.index > 0
                    visible: page.active && content.currentIndex === page.index
                    sourceComponent: pages.mac[page.index]

                    Binding {
                        target: page.item
                        property: "shellState"
                        value: macState
                    }
                }
            }
        }
    }
}
