import Zelvano

// The Showroom screen in a macOS page titled with its name.
MacPage {
    objectName: "MacScreen2"
    titleKey: "menuScreen2"

    AppScreen2 {
        anchors.fill: parent
    }
}
