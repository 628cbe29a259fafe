import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The application root: the toolkit's default light theme, and a navigator whose first page is the splash.
Item {
    id: root

    objectName: "AppRoot"
    Material.theme: Material.Light

    ResponsiveSizing {
        anchors.fill: parent
    }

    CupertinoStackView {
        id: navigator

        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: splash
    }

    Component {
        id: splash

        RunSplash {}
    }
}
