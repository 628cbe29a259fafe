import Zelvano

// The Company screen in a macOS page titled with its name.
MacPage {
    objectName: "MacScreen4"
    titleKey: "menuScreen4"

    AppScreen4 {
        anchors.fill: parent
    }
}
