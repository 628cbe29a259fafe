import QtQuick
import QtQuick.Controls.Material

// A platform without a shell of its own: a spinning progress indicator and nothing else.
Item {
    BusyIndicator {
        objectName: "noShellIndicator"
        anchors.centerIn: parent
        running: true
    }
}
