import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The iOS-style app root around the tab shell; it follows the system's brightness.
PlainPage {
    objectName: "IosAppRoot"
    Material.theme: SystemBrightness.isDark ? Material.Dark : Material.Light

    IosApp {
        anchors.fill: parent
    }
}
