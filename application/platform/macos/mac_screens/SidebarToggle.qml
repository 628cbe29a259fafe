import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The toolbar button that shows or hides the window's sidebar.
AbstractButton {
    id: toggle

    objectName: "macSidebarToggle"
    implicitWidth: Look.macSidebar.toggleWidth
    implicitHeight: Look.macSidebar.toggleHeight
    opacity: pressed ? Look.macSidebar.pressedOpacity : 1
    hoverEnabled: true
    Accessible.name: qsTrId("sideBarToggle")
    Keys.onReturnPressed: toggle.clicked()
    Keys.onEnterPressed: toggle.clicked()
    ToolTip.text: qsTrId("sideBarToggle")
    ToolTip.visible: hovered

    contentItem: Item {
        SidebarLeftIcon {
            objectName: "macSidebarToggleIcon"
            anchors.centerIn: parent
            width: Look.macSidebar.toggleIconSize
            height: Look.macSidebar.toggleIconSize
            color: Look.macSidebar.toggleIconColor
        }
    }

    FocusRing {
        control: toggle
    }

    HoverHandler {
        cursorShape: Qt.ArrowCursor
    }
}
