import QtQuick
import Zelvano

// The About page's back control: a round, half-transparent button that closes the page.
ButtonFace {
    id: back

    objectName: "Leading"
    implicitWidth: AboutPageStyle.backSize + 2 * AboutPageStyle.backMargin
    implicitHeight: AboutPageStyle.backSize + 2 * AboutPageStyle.backMargin
    faceMargin: AboutPageStyle.backMargin
    radius: Math.min(AboutPageStyle.backRadius, AboutPageStyle.backSize / 2)
    fill: AboutPageStyle.backColor
    Accessible.name: qsTrId("back")
    onClicked: {
        const stack = Navigator.nearestStack(back);
        if (stack)
            stack.pop();
    }

    contentItem: Text {
        // The button carries the name; its face says it again or is an icon glyph.
        Accessible.ignored: true
        text: AboutPageStyle.backGlyph
        font.family: AboutPageStyle.backIconFamily
        font.pixelSize: AboutPageStyle.backIconSize
        color: AboutPageStyle.backIconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
