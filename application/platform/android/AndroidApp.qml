import QtQuick
import Zelvano

// The Material shell of Android, the web, Windows and Linux: app bar, one of the four screens, and a bottom
// bar, a rail or an extended rail by the window's width.
Item {
    id: app

    required property bool useLightMode
    required property AppStarterState starter
    property FontLoad pendingFontLoads: null
    readonly property bool fontsReady: pendingFontLoads !== null && pendingFontLoads.isFinished

    objectName: "AndroidApp"

    AndroidAppState {
        id: shellState

        viewWidth: app.Window.width
        rightToLeft: app.LayoutMirroring.enabled
    }

    Component.onCompleted: {
        for (const family of Look.materialShell.typefaces)
            FontProvider.load(family);
        pendingFontLoads = FontProvider.pendingLoads();
    }

    // Until the typefaces are there (or one failed) the shell shows nothing. Then it is made a little at a time
    // between frames (the splash's, at start).
    Loader {
        objectName: "shellContent"
        anchors.fill: parent
        active: app.fontsReady
        asynchronous: true
        sourceComponent: navigation
        onLoaded: shellState.handleScreenChanged(Screens.startIndex(StartOptions.initialScreen))
    }

    // Qt 6.4's Loader cannot make components of a bound file, so the shell's page reaches the shell's state through
    // the file's scope.
    Component {
        id: navigation

        NavigationTransition {
            appState: shellState // qmllint disable unqualified
            useLightMode: app.useLightMode // qmllint disable unqualified
            starter: app.starter // qmllint disable unqualified
        }
    }
}
