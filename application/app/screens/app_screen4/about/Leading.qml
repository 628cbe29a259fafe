import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Zelvano

// The About page's back control: a round, half-transparent button that closes the page.
AbstractButton {
    id: back

    objectName: "Leading"
    implicitWidth: AboutPageStyle.backSize + 2 * AboutPageStyle.backMargin
    implicitHeight: AboutPageStyle.backSize + 2 * AboutPageStyle.backMargin
    Accessible.name: qsTrId("back")
    onClicked: {
        const stack = Navigator.nearestStack(back);
        if (stack)
            stack.pop();
    }

    background: Rectangle {
        x: AboutPageStyle.backMargin
        y: AboutPageStyle.backMargin
        width: AboutPageStyle.backSize
        height: AboutPageStyle.backSize
        radius: Math.min(AboutPageStyle.backRadius, AboutPageStyle.backSize / 2)
        color: AboutPageStyle.backColor

        Ripple {
            width: parent.width
            height: parent.height
            clip: true
            clipRadius: parent.radius
            pressed: back.pressed
            anchor: back
            active: back.down || back.visualFocus
            color: back.Material.rippleColor
        }
    }

    contentItem: Text {
        text: AboutPageStyle.backGlyph
        font.family: AboutPageStyle.backIconFamily
        font.pixelSize: AboutPageStyle.backIconSize
        color: AboutPageStyle.backIconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    FocusRing {
        control: back
    }
}
