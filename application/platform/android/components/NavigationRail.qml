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
    implicitWidth: extended ? Look.materialShell.extendedRailWidth : Look.materialShell.railWidth
    color: Look.material.navigationRail.background

    // In a window too short for the destinations and the light/dark control together, the rail scrolls, so that
    // the control stays reachable and never covers a destination.
    Flickable {
        id: area

        objectName: "railScrollArea"
        anchors.fill: parent
        anchors.bottomMargin: Look.materialShell.trailingBottomGap
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight)
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            width: area.width
            height: area.contentHeight
            spacing: 0

            Repeater {
                model: Destinations.navRailDestinations

                // A plain button rather than an ItemDelegate: Qt 6.4 gives controls their own accessible role when
                // accessibility starts, and a list item offers no Press action to a screen reader.
                delegate: AbstractButton {
                    id: destination

                    required property var modelData
                    readonly property bool selected: modelData.index === rail.selectedIndex
                    readonly property color tint: selected ? Look.material.navigationRail.selectedIconColor
                                                           : Look.material.navigationRail.unselectedIconColor

                    objectName: "railDestination" + modelData.index
                    Layout.fillWidth: true
                    Layout.preferredHeight: Look.materialShell.railDestinationHeight
                    text: modelData.label
                    // The Material item delegate's padding, which the icon and label positions assume.
                    padding: 16
                    verticalPadding: 8
                    Accessible.name: modelData.label
                    Accessible.selectable: true
                    Accessible.selected: selected
                    // Qt 6.4 tells no screen reader of the state's change; a description says it where the item is read.
                    Accessible.description: selected ? qsTrId("selected") : ""
                    hoverEnabled: true
                    Accessible.onPressAction: destination.clicked()
                    Keys.onReturnPressed: destination.clicked()
                    Keys.onEnterPressed: destination.clicked()
                    onClicked: rail.destinationSelected(modelData.index)

                    background: PressHighlight {
                        control: destination
                    }
                    // Inside: the destinations fill the rail.
                    FocusRing {
                        control: destination
                        offset: -Look.button.focusRingOffset
                    }

                    contentItem: Row {
                        spacing: 12
                        leftPadding: rail.extended ? 8 : (destination.availableWidth - Look.materialShell.iconSize) / 2

                        RailIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            text: destination.modelData.iconGlyph
                            tooltip: destination.modelData.tooltip
                            tooltipBeside: destination
                            font.family: destination.modelData.iconFamily
                            color: destination.tint
                        }
                        Label {
                            objectName: "railLabel"
                            Accessible.ignored: true
                            anchors.verticalCenter: parent.verticalCenter
                            visible: rail.extended
                            text: destination.modelData.label
                            font.pixelSize: Look.materialShell.railLabelSize
                            color: destination.selected ? Look.material.navigationRail.selectedLabelColor
                                                        : Look.material.navigationRail.unselectedLabelColor
                        }
                    }
                }
            }

            // The trailing area fills the rest of the rail, and is never shorter than its control.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: rail.extended ? trailingActions.implicitHeight : railButton.implicitHeight

                BrightnessButton {
                    id: railButton

                    objectName: "railBrightnessButton"
                    visible: !rail.extended
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    starter: rail.starter
                    tooltipBelow: false
                }

                ExpandedTrailingActions {
                    id: trailingActions

                    visible: rail.extended
                    anchors.fill: parent
                    useLightMode: rail.useLightMode
                    starter: rail.starter
                }
            }
        }
    }

    // Where the rail scrolls, it shows that more of it lies beyond its edges: an indicator along its side for as
    // long as it can scroll, and a fade over each edge that has more beyond it.
    ScrollIndicator {
        objectName: "railScrollIndicator"
        Accessible.ignored: true
        anchors.right: area.right
        anchors.top: area.top
        anchors.bottom: area.bottom
        orientation: Qt.Vertical
        size: area.visibleArea.heightRatio
        position: area.visibleArea.yPosition
        active: area.interactive
    }
    Rectangle {
        objectName: "railTopFade"
        anchors.left: area.left
        anchors.right: area.right
        anchors.top: area.top
        height: Look.materialShell.railFadeHeight
        visible: area.interactive && !area.atYBeginning
        gradient: Gradient {
            GradientStop {
                position: 0
                color: rail.color
            }
            GradientStop {
                position: 1
                color: Qt.rgba(rail.color.r, rail.color.g, rail.color.b, 0)
            }
        }
    }
    Rectangle {
        objectName: "railBottomFade"
        anchors.left: area.left
        anchors.right: area.right
        anchors.bottom: area.bottom
        height: Look.materialShell.railFadeHeight
        visible: area.interactive && !area.atYEnd
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(rail.color.r, rail.color.g, rail.color.b, 0)
            }
            GradientStop {
                position: 1
                color: rail.color
            }
        }
    }
}
