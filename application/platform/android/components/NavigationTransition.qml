import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The Material shell's page: app bar on top, the rail beside the body, the bottom bar below; the shell's
// layout controller decides how much of rail and bar shows.
PlainPage {
    id: frame

    required property AndroidAppState appState
    required property bool useLightMode
    required property AppStarterState starter

    // Selects a screen as the navigation does.
    function chooseScreen(index) {
        appState.handleScreenChanged(index);
    }

    objectName: "NavigationTransition"

    background: Rectangle {
        color: Look.material.colorScheme.background
    }

    // App bar, rail and body, bottom bar: in the order they stand from top to bottom, which is the order Tab takes.
    ToolBar {
        id: appBar

        objectName: "appBar"
        // Its shadow lies over the page.
        z: 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Look.materialShell.appBarHeight
        Material.background: Look.material.appBar.background
        Material.elevation: Look.material.appBar.elevation
        Material.foreground: Look.material.appBar.iconColor

        AppBarTitle {
            anchors.left: parent.left
            anchors.leftMargin: Look.materialShell.appBarTitleSpacing
            anchors.verticalCenter: parent.verticalCenter
        }

        // The light/dark control lives here only while there is no rail.
        BrightnessButton {
            objectName: "appBarBrightnessButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !frame.appState.railLayout && !frame.appState.extendedRailLayout
            starter: frame.starter
            tooltipBelow: true
        }
    }

    RailTransition {
        id: railTransition

        anchors.top: appBar.bottom
        anchors.bottom: barTransition.top
        anchors.left: parent.left
        appState: frame.appState
        color: Look.material.colorScheme.background

        NavigationRail {
            extended: frame.appState.extendedRailLayout
            selectedIndex: frame.appState.selectedScreen
            useLightMode: frame.useLightMode
            starter: frame.starter
            onDestinationSelected: index => frame.chooseScreen(index)
        }
    }

    ScreenKeys {
        onChosen: index => frame.chooseScreen(index)
    }

    // A navigation control that leaves with its layout hands the focus to the one that stands for the same thing.
    NavigationFocus {
        scope: frame
        layout: frame.appState.layout
    }

    ScreenPages {
        id: pages
    }

    ScreenAnnouncement {
        screen: frame.appState.selectedScreen
    }

    // A screen chosen while its page had the focus: the new page takes it.
    PageFocus {
        page: body.item
    }

    // The screen's page, named for screen readers with the screen's name.
    Loader {
        id: body

        objectName: "shellBody"
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTrId(Destinations.appDestinations[frame.appState.selectedScreen].labelKey)
        anchors.top: appBar.bottom
        anchors.bottom: barTransition.top
        anchors.left: railTransition.right
        anchors.right: parent.right
        sourceComponent: pages.material[frame.appState.selectedScreen]
    }

    BarTransition {
        id: barTransition

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        appState: frame.appState
        color: Look.material.colorScheme.background

        NavBar {
            shellIndex: frame.appState.selectedScreen
            onDestinationSelected: index => frame.chooseScreen(index)
        }
    }
}
