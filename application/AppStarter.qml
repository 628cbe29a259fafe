import QtQuick
import QtQuick.Controls.Material

// Chooses the shell for the platform. No shell is built yet: a centred progress indicator shows.
// The page's title is the product name, given by the splash screen.
Page {
    id: starter

    objectName: "AppStarter"

    BusyIndicator {
        objectName: "noShellIndicator"
        anchors.centerIn: parent
        running: true
    }
}
