import Zelvano

// The Work screen: day activities, work placements and learning places, and how to get in touch.
ContentPage {
    objectName: "AppScreen3"

    Screen3Content {
        anchors.fill: parent
    }
}
