import QtQuick
import Zelvano

// The macOS page of screen 1.
MacPage {
    objectName: "MacScreen1"
    titleKey: "menuScreen1"

    AppScreen1 {
        anchors.fill: parent
    }
}
