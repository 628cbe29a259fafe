import Zelvano

// The showroom: the gallery of bouquets in the content screens' page frame.
ContentPage {
    objectName: "AppScreen2"

    Screen2Content {
        anchors.fill: parent
        images: AppScreen2Images.allImagePaths()
    }
}
