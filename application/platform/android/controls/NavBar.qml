pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The bottom navigation bar of narrow windows.
FocusScope {
    id: bar

    // The index the shell gives; the bar's own selection follows it whenever it changes.
    required property int shellIndex
    property int selectedIndex: shellIndex

    signal destinationSelected(int index)

    objectName: "NavBar"
    implicitHeight: Look.materialShell.navBarHeight
    onShellIndexChanged: selectedIndex = shellIndex

    Rectangle {
        anchors.fill: parent
        color: Look.material.navigationBar.background
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: Destinations.appDestinations

            delegate: AbstractButton {
                id: destination

                required property var modelData
                readonly property bool selected: modelData.index === bar.selectedIndex
                readonly property var labelStyle: Look.material.navigationBar.labelStyle(selected)

                objectName: "barDestination" + modelData.index
                width: bar.width / 4
                height: bar.height
                text: modelData.label
                Accessible.name: modelData.label
                Accessible.role: Accessible.Button
                Accessible.selectable: true
                Accessible.selected: selected
                // Qt 6.4 tells no screen reader of the state's change; a description says it where the item is read.
                Accessible.description: selected ? qsTrId("selected") : ""
                Accessible.onPressAction: destination.clicked()
                Keys.onReturnPressed: destination.clicked()
                Keys.onEnterPressed: destination.clicked()
                onClicked: {
                    bar.selectedIndex = modelData.index;
                    bar.destinationSelected(modelData.index);
                }

                Rectangle {
                    objectName: "barIndicator"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    width: Look.materialShell.navBarIndicatorWidth
                    height: Look.materialShell.navBarIndicatorHeight
                    radius: height / 2
                    visible: destination.selected
                    color: Look.material.navigationBar.indicatorColor
                }
                // Inside: the destinations fill the bar.
                FocusRing {
                    control: destination
                    offset: -Look.button.focusRingOffset
                }
                Label {
                    objectName: "barIcon"
                    Accessible.ignored: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6 + (Look.materialShell.navBarIndicatorHeight - height) / 2
                    text: destination.modelData.iconGlyph
                    font.family: destination.modelData.iconFamily
                    font.pixelSize: Look.materialShell.iconSize
                    color: Look.material.navigationBar.labelStyle(destination.selected).color
                }
                Label {
                    objectName: "barLabel"
                    Accessible.ignored: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    text: destination.modelData.label
                    color: destination.labelStyle.color
                    font.pixelSize: destination.labelStyle.pixelSize
                    font.letterSpacing: destination.labelStyle.letterSpacing
                }
            }
        }
    }
}
