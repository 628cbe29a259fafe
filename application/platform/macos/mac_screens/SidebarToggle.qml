import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The toolbar button that shows or hides the window's sidebar.
AbstractButton {
    id: toggle

    property bool isDark: false

    objectName: "macSidebarToggle"
    implicitWidth: Math.min(MacShellStyle.toggleMaxWidth, Math.max(MacShellStyle.toggleMinWidth,
                                                                    MacShellStyle.toggleIconSize
                                                                    + 2 * MacShellStyle.togglePadding))
    implicitHeight: Math.min(MacShellStyle.toggleMaxHeight, Math.max(MacShellStyle.toggleMinHeight,
                                                                      MacShellStyle.toggleIconSize
                                                                      + 2 * MacShellStyle.togglePadding))
    opacity: pressed ? MacShellStyle.pressedOpacity : 1
    hoverEnabled: true
    Accessible.name: qsTrId("sideBarToggle")
    ToolTip.text: qsTrId("sideBarToggle")
    ToolTip.visible: hovered

    contentItem: Item {
        SidebarLeftIcon {
            objectName: "macSidebarToggleIcon"
            anchors.centerIn: parent
            width: MacShellStyle.toggleIconSize
            height: MacShellStyle.toggleIconSize
            color: MacShellStyle.toggleIconColor(toggle.isDark)
        }
    }

    FocusRing {
        control: toggle
    }

    HoverHandler {
        cursorShape: Qt.ArrowCursor
    }
}
