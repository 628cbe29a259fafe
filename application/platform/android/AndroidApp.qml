import QtQuick
import QtQuick.Controls.Material

// The Material shell of Android, Windows, Linux and the web.
Item {
    id: app

    required property bool useLightMode
    required property var handleBrightnessChange

    objectName: "AndroidApp"

    Label {
        anchors.centerIn: parent
        text: app.objectName
    }
}
