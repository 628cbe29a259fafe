import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The iOS-style app root around the tab shell; it follows the system's brightness. The shell is made once the
// typefaces under way as the root was made (the look's and the shell's) are there, or one failed: a text laid out
// in a stand-in face before its typeface is registered keeps the stand-in's measures once it arrives, and the hours
// of the week, in a weight only the bundled face has, stood narrower than a capture showed them.
PlainPage {
    id: root

    property FontLoad pendingFontLoads: null

    objectName: "IosAppRoot"
    Material.theme: SystemBrightness.isDark ? Material.Dark : Material.Light

    Component.onCompleted: {
        for (const family of Look.iosTabs.typefaces)
            FontProvider.load(family);
        pendingFontLoads = FontProvider.pendingLoads();
    }

    Loader {
        anchors.fill: parent
        active: root.pendingFontLoads !== null && root.pendingFontLoads.isFinished
        sourceComponent: shell
    }

    Component {
        id: shell

        IosApp {}
    }
}
