import Zelvano

// The Work screen in an iOS page.
IosPage {
    objectName: "IOSScreen3"

    AppScreen3 {
        anchors.fill: parent
    }
}
