import Zelvano

// The Home screen: the foundation in one sentence, the order button, photographs and how to reach the shops.
ContentPage {
    objectName: "AppScreen1"

    Screen1Content {
        anchors.fill: parent
    }
}
