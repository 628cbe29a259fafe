pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zelvano

// The tab shell of iOS: the page of the selected tab above a bottom tab bar. Each tab keeps a page stack of its own.
Item {
    id: shell

    objectName: "IosApp"

    // Its root has loaded its typefaces before making it. A screen asked for at start is chosen as a tap on its tab
    // would.
    Component.onCompleted: tabBar.currentIndex = Screens.startIndex(StartOptions.initialScreen)

    ScreenKeys {
        onChosen: index => tabBar.currentIndex = index
    }

    ScreenPages {
        id: pages
    }

    ScreenAnnouncement {
        screen: tabBar.currentIndex
    }

    // A tab chosen while its page had the focus: the new tab's page takes it, not the hidden one.
    PageFocus {
        page: tabRepeater.count > tabBar.currentIndex ? tabRepeater.itemAt(tabBar.currentIndex) : null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The selected tab's view; the others wait hidden with their pages (a StackLayout would do, but Qt 6.4's
        // loses track of which child is current when a Repeater makes them between frames, out of order).
        Item {
            id: tabViews

            readonly property int currentIndex: tabBar.currentIndex

            objectName: "iosTabViews"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                id: tabRepeater

                model: Screens.count

                IosTabView {
                    anchors.fill: parent
                    page: pages.ios[index]
                    selected: index === tabViews.currentIndex
                }
            }
        }

        IosTabBar {
            id: tabBar

            Layout.fillWidth: true
        }
    }
}
