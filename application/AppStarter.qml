import QtQuick
import QtQuick.Controls.Material
import Zelvano

// Chooses the shell for the platform and holds the user's light or dark choice. The page's title is the
// product name, given by the splash screen.
Page {
    id: starter

    objectName: "AppStarter"
    // A page is no tab, whatever Qt 6.4 calls it: left out of the tree, its content takes its place.
    Accessible.ignored: true
    padding: 0

    AppStarterState {
        id: starterState

        systemDark: SystemBrightness.isDark
    }

    onWidthChanged: starterState.rebuild()
    onHeightChanged: starterState.rebuild()
    Component.onCompleted: starterState.setUp()

    ResponsiveSizing {
        anchors.fill: parent

        // The shell's app root, with the state it needs from the starter.
        Loader {
            id: shellLoader

            objectName: "shellLoader"
            anchors.fill: parent
            onLoaded: SystemBars.applyAppStyle()
            Component.onCompleted: setSource(starterState.shellSource, {
                "starterState": starterState,
                "title": starter.title
            })
        }
    }
}
