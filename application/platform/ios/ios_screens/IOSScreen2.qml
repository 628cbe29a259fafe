import Zelvano

// The Showroom screen in an iOS page.
IosPage {
    objectName: "IOSScreen2"

    AppScreen2 {
        anchors.fill: parent
    }
}
