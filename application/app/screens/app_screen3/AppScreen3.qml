import QtQuick
import QtQuick.Controls.Material

// Screen 3; its content comes with the screen's own pieces.
Page {
    objectName: "AppScreen3"

    Label {
        anchors.centerIn: parent
        text: qsTrId("menuScreen3")
    }
}
