import QtQuick
import QtQuick.Controls.Material

// The sidebar shell of macOS.
Item {
    objectName: "MacApp"

    Label {
        anchors.centerIn: parent
        text: parent.objectName
    }
}
