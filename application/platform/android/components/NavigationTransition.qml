import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The Material shell's page: app bar on top, the rail beside the body, the bottom bar below; the shell's
// layout controller decides how much of rail and bar shows.
Page {
    id: frame

    required property AndroidAppState appState
    required property bool useLightMode
    required property AppStarterState starter

    // Selects a screen as the navigation does.
    function chooseScreen(index) {
        appState.handleScreenChanged(index);
    }

    objectName: "NavigationTransition"
    // A page is no tab, whatever Qt 6.4 calls it: left out of the tree, its content takes its place.
    Accessible.ignored: true
    padding: 0

    background: Rectangle {
        color: CurrentTheme.material.colorScheme.background
    }

    header: ToolBar {
        objectName: "appBar"
        height: MaterialShellStyle.appBarHeight
        Material.background: CurrentTheme.material.appBar.background
        Material.elevation: CurrentTheme.material.appBar.elevation
        Material.foreground: CurrentTheme.material.appBar.iconColor

        AppBarTitle {
            anchors.left: parent.left
            anchors.leftMargin: MaterialShellStyle.appBarTitleSpacing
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

    footer: BarTransition {
        appState: frame.appState
        color: CurrentTheme.material.colorScheme.background

        NavBar {
            shellIndex: frame.appState.selectedScreen
            onDestinationSelected: index => frame.chooseScreen(index)
        }
    }

    RailTransition {
        id: railTransition

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        appState: frame.appState
        color: CurrentTheme.material.colorScheme.background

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

    Loader {
        objectName: "shellBody"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: railTransition.right
        anchors.right: parent.right
        sourceComponent: Screens.page(Screens.Material, frame.appState.selectedScreen)
    }
}
