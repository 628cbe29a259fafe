import QtQuick
import Zelvano

// The iOS page of screen 3.
IosPage {
    objectName: "IOSScreen3"

    AppScreen3 {
        anchors.fill: parent
    }
}
