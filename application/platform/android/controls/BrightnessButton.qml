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
        Accessible.name: qsTrId("darkMode")
        Accessible.description: qsTrId(Look.materialShell.brightnessDescriptionKey)
        Accessible.checkable: true
        Accessible.checked: !control.isBright
        hoverEnabled: true
        Accessible.onPressAction: button.clicked()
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

        ToolTip {
            objectName: "brightnessToolTip"
            visible: button.hovered
            text: qsTrId("darkMode")
            y: control.tooltipBelow ? button.height + 4 : -implicitHeight - 4
        }
    }
}
