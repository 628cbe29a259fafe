import QtQuick
import QtQuick.Controls.Material

// The tab shell of iOS.
Item {
    objectName: "IosApp"

    Label {
        anchors.centerIn: parent
        text: parent.objectName
    }
}
