import Zelvano

// The Home screen in a macOS page titled with its name.
MacPage {
    objectName: "MacScreen1"
    titleKey: "menuScreen1"

    AppScreen1 {
        anchors.fill: parent
    }
}
