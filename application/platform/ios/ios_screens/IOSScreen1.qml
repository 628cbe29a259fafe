import QtQuick
import Zelvano

// The iOS page of screen 1.
IosPage {
    objectName: "IOSScreen1"

    AppScreen1 {
        anchors.fill: parent
    }
}
