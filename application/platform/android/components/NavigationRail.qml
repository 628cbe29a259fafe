pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zelvano

// The side rail of wide windows: the four destinations (icons with tooltips, or icons and labels when
// extended) and the light/dark control at its foot.
Rectangle {
    id: rail

    required property bool extended
    required property int selectedIndex
    required property bool useLightMode
    required property AppStarterState starter

    signal destinationSelected(int index)

    objectName: extended ? "extendedNavigationRail" : "navigationRail"
    implicitWidth: extended ? MaterialShellStyle.extendedRailWidth : MaterialShellStyle.railWidth
    color: CurrentTheme.material.navigationRail.background

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: MaterialShellStyle.trailingBottomGap
        spacing: 0

        Repeater {
            model: Destinations.navRailDestinations

            delegate: ItemDelegate {
                id: destination

                required property var modelData
                readonly property bool selected: modelData.index === rail.selectedIndex
                readonly property color tint: selected ? CurrentTheme.material.navigationRail.selectedIconColor
                                                       : CurrentTheme.material.navigationRail.unselectedIconColor

                objectName: "railDestination" + modelData.index
                Layout.fillWidth: true
                Layout.preferredHeight: MaterialShellStyle.railDestinationHeight
                text: modelData.label
                Accessible.name: modelData.label
                hoverEnabled: true
                onClicked: rail.destinationSelected(modelData.index)

                ToolTip.visible: !rail.extended && hovered
                ToolTip.text: modelData.tooltip

                contentItem: Row {
                    spacing: 12
                    leftPadding: rail.extended ? 8 : (destination.availableWidth - MaterialShellStyle.iconSize) / 2

                    Label {
                        objectName: "railIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        text: destination.modelData.iconGlyph
                        font.family: destination.modelData.iconFamily
                        font.pixelSize: MaterialShellStyle.iconSize
                        color: destination.tint
                    }
                    Label {
                        objectName: "railLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: rail.extended
                        text: destination.modelData.label
                        font.pixelSize: MaterialShellStyle.railLabelSize
                        color: destination.selected ? CurrentTheme.material.navigationRail.selectedLabelColor
                                                    : CurrentTheme.material.navigationRail.unselectedLabelColor
                    }
                }
            }
        }

        // The trailing area fills the rest of the rail.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BrightnessButton {
                objectName: "railBrightnessButton"
                visible: !rail.extended
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                starter: rail.starter
                tooltipBelow: false
            }

            ExpandedTrailingActions {
                visible: rail.extended
                anchors.fill: parent
                useLightMode: rail.useLightMode
                starter: rail.starter
            }
        }
    }
}
