import QtQuick
import QtQuick.Controls.Material

// Screen 2; its content comes with the screen's own pieces.
Page {
    objectName: "AppScreen2"

    Label {
        anchors.centerIn: parent
        text: qsTrId("menuScreen2")
    }
}
