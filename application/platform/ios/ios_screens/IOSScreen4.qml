import Zelvano

// The Company screen in an iOS page.
IosPage {
    objectName: "IOSScreen4"

    AppScreen4 {
        anchors.fill: parent
    }
}
