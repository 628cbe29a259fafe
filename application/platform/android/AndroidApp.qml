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

    // Until the typefaces are there (or one failed) the shell shows nothing.
    onFontsReadyChanged: {
        if (!fontsReady || content.item)
            return;
        content.setSource(Qt.resolvedUrl("components/NavigationTransition.qml"), {
            "appState": shellState,
            "useLightMode": Qt.binding(() => app.useLightMode),
            "starter": app.starter
        });
        shellState.handleScreenChanged(Screens.startIndex(StartOptions.initialScreen));
    }

    Loader {
        id: content

        objectName: "shellContent"
        anchors.fill: parent
    }
}
