import QtQuick
import QtQuick.Controls.Material

// Screen 4; its content comes with the screen's own pieces.
Page {
    objectName: "AppScreen4"

    Label {
        anchors.centerIn: parent
        text: qsTrId("menuScreen4")
    }
}
