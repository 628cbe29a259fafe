import QtQuick
import QtQuick.Controls.Material

// Screen 1; its content comes with the screen's own pieces.
Page {
    objectName: "AppScreen1"

    Label {
        anchors.centerIn: parent
        text: qsTrId("menuScreen1")
    }
}
