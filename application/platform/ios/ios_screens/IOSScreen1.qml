import Zelvano

// The Home screen in an iOS page.
IosPage {
    objectName: "IOSScreen1"

    AppScreen1 {
        anchors.fill: parent
    }
}
