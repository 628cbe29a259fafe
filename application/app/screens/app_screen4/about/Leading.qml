import QtQuick
import Zelvano

// The About page's back control: a round, half-transparent button that closes the page.
ButtonFace {
    id: back

    objectName: "Leading"
    implicitWidth: Look.about.backSize + 2 * Look.about.backMargin
    implicitHeight: Look.about.backSize + 2 * Look.about.backMargin
    faceMargin: Look.about.backMargin
    radius: Look.about.backRadius
    fill: Look.about.backColor
    Accessible.name: qsTrId("back")
    onClicked: Navigator.closePage(back)

    contentItem: Text {
        // The button carries the name; its face says it again or is an icon glyph.
        Accessible.ignored: true
        text: Look.about.backGlyph
        font.family: Look.about.backIconFamily
        font.pixelSize: Look.about.backIconSize
        color: Look.about.backIconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
