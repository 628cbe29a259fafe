import Zelvano

// The Company screen: the foundation's story, how to reach both branches and when they are open.
ContentPage {
    objectName: "AppScreen4"

    Screen4Content {
        anchors.fill: parent
    }
}
