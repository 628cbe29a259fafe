import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The macOS-style app root around the sidebar shell; it follows the system's brightness.
PlainPage {
    objectName: "MacAppRoot"
    Material.theme: SystemBrightness.isDark ? Material.Dark : Material.Light

    // Created once with the shell; its mode follows the system and never changes.
    MacAppTheme {
        id: macAppTheme
    }

    MacApp {
        anchors.fill: parent
    }
}
