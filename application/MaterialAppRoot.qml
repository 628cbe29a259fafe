import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The Material app root: the app's light and dark themes, switched by the starter's state, around the shell.
PlainPage {
    id: root

    required property AppStarterState starterState

    objectName: "MaterialAppRoot"
    Material.theme: starterState.isDark ? Material.Dark : Material.Light
    Material.background: Look.material.pageBackgroundColor
    Material.foreground: Look.material.colorScheme.onBackground
    Material.primary: Look.material.primaryColor
    Material.accent: Look.material.focusColor

    // The theme itself runs the change between light and dark, for the whole shell at once.
    background: Rectangle {
        color: Look.material.pageBackgroundColor
    }

    AndroidApp {
        anchors.fill: parent
        useLightMode: root.starterState.useLightMode
        starter: root.starterState
    }
}
