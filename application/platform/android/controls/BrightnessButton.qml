import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The light/dark icon button: it shows the theme actually shown and switches to the other one.
Row {
    id: control

    required property AppStarterState starter
    property bool tooltipBelow: true
    readonly property bool isBright: !Look.isDark

    objectName: "BrightnessButton"
    spacing: Look.materialShell.brightnessButtonSpacing
    rightPadding: Look.materialShell.brightnessButtonSpacing

    ToolButton {
        id: button

        objectName: "brightnessIconButton"
        text: Look.materialShell.brightnessIcon
        font.family: Look.materialShell.iconFamily
        font.pixelSize: Look.materialShell.iconSize
        // Checkable, so heard as a check box named for dark mode, checked while the app shows dark: screen readers
        // speak a check box's new state when it is pressed, and a button's not. Its tooltip's word is in the
        // description. A click flips the theme; the binding below puts the state back to the theme shown.
        checkable: true
        Accessible.name: qsTrId("darkModeName")
        Accessible.description: qsTrId("brightnessDescription")
        hoverEnabled: true
        Accessible.onPressAction: button.clicked()
        Accessible.onToggleAction: button.clicked()
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        onClicked: control.starter.handleBrightnessChange(!control.isBright)

        background: PressHighlight {
            control: button
            implicitWidth: button.Material.touchTarget
            implicitHeight: button.Material.touchTarget
            radius: width / 2
        }
        FocusRing {
            control: button
        }
        Binding {
            target: button
            property: "checked"
            value: !control.isBright
        }

        ToolTip {
            objectName: "brightnessToolTip"
            visible: button.hovered
            text: qsTrId("darkMode")
            y: control.tooltipBelow ? button.height + 4 : -implicitHeight - 4
        }
    }
}
