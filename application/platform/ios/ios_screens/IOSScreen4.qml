import QtQuick
import Zelvano

// The iOS page of screen 4.
IosPage {
    objectName: "IOSScreen4"

    AppScreen4 {
        anchors.fill: parent
    }
}
