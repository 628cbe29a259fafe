import QtQuick
import QtQuick.Controls.Material
import Zelvano

// Chooses the shell for the platform and holds the user's light or dark choice. The page's title is the
// product name, given by the splash screen.
PlainPage {
    id: starter

    objectName: "AppStarter"

    AppStarterState {
        id: appStarterState

        platform: StartOptions.platform
        theme: CurrentTheme
        fonts: FontProvider
        systemDark: SystemBrightness.isDark
    }

    onWidthChanged: appStarterState.rebuild()
    onHeightChanged: appStarterState.rebuild()
    Component.onCompleted: appStarterState.setUp()

    ResponsiveSizing {
        anchors.fill: parent

        // The shell's app root, with the state it needs from the starter.
        Loader {
            id: shellLoader

            objectName: "shellLoader"
            anchors.fill: parent
            // In the order of AppStarterState.Shell.
            sourceComponent: [materialRoot, iosRoot, macRoot, noShell][appStarterState.shell]
            onLoaded: SystemBars.applyAppStyle()
        }
    }

    // Qt 6.4's Loader cannot make components of a bound file, so the shells' roots reach the starter's state
    // through the file's scope.
    Component {
        id: materialRoot

        MaterialAppRoot {
            starterState: appStarterState // qmllint disable unqualified
        }
    }
    Component {
        id: iosRoot

        IosAppRoot {}
    }
    Component {
        id: macRoot

        MacAppRoot {}
    }
    Component {
        id: noShell

        NoShell {}
    }
}
