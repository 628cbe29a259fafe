import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Zelvano

// The extended rail's light/dark switch at the foot of the rail. In short windows it sits in a scroll area,
// so it stays reachable; in tall ones it stands fixed.
Item {
    id: actions

    required property bool useLightMode
    required property AppStarterState starter
    readonly property bool scrolls: Look.materialShell.trailingScrolls(Window.height)

    objectName: "ExpandedTrailingActions"
    implicitHeight: box.implicitHeight

    Flickable {
        id: area

        objectName: "trailingScrollArea"
        anchors.fill: parent
        interactive: actions.scrolls
        clip: actions.scrolls
        contentWidth: width
        contentHeight: Math.max(height, box.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds

        // A column aligned to the bottom, in a box 250 wide with 30 on each side.
        Item {
            id: box

            objectName: "trailingBox"
            x: Look.materialShell.trailingSidePadding
            width: Look.materialShell.trailingBoxWidth
            height: area.contentHeight
            implicitHeight: row.implicitHeight

            RowLayout {
                id: row

                objectName: "darkModeRow"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                Label {
                    text: Look.materialShell.darkModeSwitchLabel
                }
                Item {
                    Layout.fillWidth: true
                }
                Switch {
                    id: toggle

                    objectName: "darkModeSwitch"
                    checked: actions.useLightMode
                    Accessible.name: Look.materialShell.darkModeSwitchLabel
                    onToggled: actions.starter.handleBrightnessChange(checked)

                    // The Material switch without its ripple: the press highlight sits behind the handle.
                    indicator: SwitchIndicator {
                        x: toggle.leftPadding + (toggle.availableWidth - width) / 2
                        y: toggle.topPadding + (toggle.availableHeight - height) / 2
                        control: toggle

                        PressHighlight {
                            x: parent.handle.x + (parent.handle.width - width) / 2
                            y: parent.handle.y + (parent.handle.height - height) / 2
                            z: -1
                            width: 28
                            height: 28
                            radius: width / 2
                            control: toggle
                        }
                    }
                    // Along the control's own edge: the scroll area it ends clips anything outside it.
                    FocusRing {
                        control: toggle
                        offset: 0
                    }
                }
            }
        }
    }
}
