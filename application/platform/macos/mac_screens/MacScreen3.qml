import QtQuick
import Zelvano

// The macOS page of screen 3.
MacPage {
    objectName: "MacScreen3"
    titleKey: "menuScreen3"

    AppScreen3 {
        anchors.fill: parent
    }
}
