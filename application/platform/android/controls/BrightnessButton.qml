import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The light/dark icon button: it shows the theme actually shown and switches to the other one.
Row {
    id: control

    required property AppStarterState starter
    property bool tooltipBelow: true
    readonly property bool isBright: !CurrentTheme.isDark

    objectName: "BrightnessButton"
    spacing: MaterialShellStyle.brightnessButtonSpacing
    rightPadding: MaterialShellStyle.brightnessButtonSpacing

    ToolButton {
        id: button

        objectName: "brightnessIconButton"
        text: MaterialShellStyle.brightnessIcon(!control.isBright)
        font.family: MaterialShellStyle.iconFamily
        font.pixelSize: MaterialShellStyle.iconSize
        Accessible.name: qsTrId("darkMode")
        Accessible.description: qsTrId(MaterialShellStyle.brightnessDescriptionKey(!control.isBright))
        Accessible.checkable: true
        Accessible.checked: !control.isBright
        hoverEnabled: true
        Accessible.onPressAction: button.clicked()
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
