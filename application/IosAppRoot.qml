import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The iOS-style app root around the tab shell; it follows the system's brightness.
Page {
    objectName: "IosAppRoot"
    // A page is no tab, whatever Qt 6.4 calls it: left out of the tree, its content takes its place.
    Accessible.ignored: true
    padding: 0
    Material.theme: SystemBrightness.isDark ? Material.Dark : Material.Light

    IosApp {
        anchors.fill: parent
    }
}
