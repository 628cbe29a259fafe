import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The macOS-style app root around the sidebar shell; it follows the system's brightness.
Page {
    objectName: "MacAppRoot"
    // A page is no tab, whatever Qt 6.4 calls it: left out of the tree, its content takes its place.
    Accessible.ignored: true
    padding: 0
    Material.theme: SystemBrightness.isDark ? Material.Dark : Material.Light

    // Created once with the shell; its mode follows the system and never changes.
    MacAppTheme {
        id: macAppTheme
    }

    MacApp {
        anchors.fill: parent
    }
}
