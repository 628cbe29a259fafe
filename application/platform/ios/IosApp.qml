pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zelvano

// The tab shell of iOS: the page of the selected tab above a bottom tab bar. Each tab keeps a page stack of its own.
Item {
    id: shell

    objectName: "IosApp"

    Component.onCompleted: {
        // The shell starts loading its typefaces and does not wait for them.
        for (const family of Look.iosTabs.typefaces)
            FontProvider.load(family);
        // A screen asked for at start is chosen as a tap on its tab would.
        tabBar.currentIndex = Screens.startIndex(StartOptions.initialScreen);
    }

    ScreenKeys {
        onChosen: index => tabBar.currentIndex = index
    }

    ScreenPages {
        id: pages
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StackLayout {
            objectName: "iosTabViews"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex

            Repeater {
                model: Screens.count

                IosTabView {
                    page: pages.ios[index]
                }
            }
        }

        IosTabBar {
            id: tabBar

            Layout.fillWidth: true
        }
    }
}
