import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The application root: the toolkit's default light theme, and a navigator whose first page is the splash.
Item {
    id: root

    // Here, not in the splash: a page made from a component of the splash's would stop working when the splash
    // page is destroyed.
    readonly property Component starterPage: Component {
        AppStarter {
            title: AppInfo.productName
        }
    }

    objectName: "AppRoot"
    Material.theme: Material.Light

    ResponsiveSizing {
        anchors.fill: parent
    }

    CupertinoStackView {
        id: navigator

        objectName: "rootNavigator"
        anchors.fill: parent
        Component.onCompleted: push(splash, {next: root.starterPage}, StackView.Immediate)
    }

    Component {
        id: splash

        RunSplash {}
    }
}
