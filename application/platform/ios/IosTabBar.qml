pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The iOS-style bottom tab bar: one item per screen, a hairline on top; it holds the selected tab.
Rectangle {
    id: bar

    property int currentIndex: 0

    objectName: "iosTabBar"
    implicitHeight: Look.iosTabs.tabBarHeight
    color: Material.background

    Rectangle {
        objectName: "iosTabBarBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Look.iosTabs.hairline(Screen.devicePixelRatio)
        color: Look.iosTabs.tabBarBorderColor
        z: 1
    }

    Row {
        anchors.fill: parent

        Repeater {
            id: tabs

            model: Destinations.appDestinations

            AbstractButton {
                id: tab

                required property var modelData
                readonly property bool selected: bar.currentIndex === modelData.index
                readonly property color tint: selected ? Look.iosTabs.activeColor : Look.iosTabs.inactiveColor

                objectName: "iosTab" + modelData.index
                width: Look.iosTabs.tabWidth(bar.width, tabs.count)
                height: bar.height
                text: qsTrId(modelData.labelKey)
                Accessible.name: text
                Accessible.role: Accessible.PageTab
                Accessible.selectable: true
                Accessible.selected: selected
                // Qt 6.4 tells no screen reader of the state's change; a description says it where the item is read.
                Accessible.description: selected ? qsTrId("selected") : ""
                Accessible.onPressAction: tab.clicked()
                Keys.onReturnPressed: tab.clicked()
                Keys.onEnterPressed: tab.clicked()
                onClicked: bar.currentIndex = modelData.index

                contentItem: Column {
                    spacing: 0
                    topPadding: Look.iosTabs.tabTopPadding

                    Text {
                        // The button carries the name; its face says it again or is an icon glyph.
                        Accessible.ignored: true
                        objectName: "iosTabIcon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tab.modelData.iconGlyph
                        font.family: tab.modelData.iconFamily
                        font.pixelSize: Look.iosTabs.tabIconSize
                        color: tab.tint
                    }
                    ThemedText {
                        // The button carries the name; its face says it again or is an icon glyph.
                        Accessible.ignored: true
                        objectName: "iosTabLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tab.text
                        textStyle: Look.iosTabs.tabLabelStyle
                        color: tab.tint
                    }
                }

                // Inside: the tabs fill the bar.
                FocusRing {
                    control: tab
                    offset: -Look.button.focusRingOffset
                }
            }
        }
    }
}
