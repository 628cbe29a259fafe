import QtQuick
import Zelvano

// The iOS page of screen 2.
IosPage {
    objectName: "IOSScreen2"

    AppScreen2 {
        anchors.fill: parent
    }
}
