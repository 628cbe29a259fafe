import QtQuick
import QtQuick.Controls.Material
import Zelvano

// A platform without a shell of its own: a spinning progress indicator and nothing else.
Item {
    required property AppStarterState starterState
    property string title

    BusyIndicator {
        objectName: "noShellIndicator"
        anchors.centerIn: parent
        running: true
    }
}
