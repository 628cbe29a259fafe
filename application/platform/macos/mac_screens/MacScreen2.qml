import QtQuick
import Zelvano

// The macOS page of screen 2.
MacPage {
    objectName: "MacScreen2"
    titleKey: "menuScreen2"

    AppScreen2 {
        anchors.fill: parent
    }
}
