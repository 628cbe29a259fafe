import Zelvano

// The Work screen in a macOS page titled with its name.
MacPage {
    objectName: "MacScreen3"
    titleKey: "menuScreen3"

    AppScreen3 {
        anchors.fill: parent
    }
}
