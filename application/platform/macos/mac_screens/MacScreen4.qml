import QtQuick
import Zelvano

// The macOS page of screen 4.
MacPage {
    objectName: "MacScreen4"
    titleKey: "menuScreen4"

    AppScreen4 {
        anchors.fill: parent
    }
}
