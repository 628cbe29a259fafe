import QtQuick
import Zelvano

// Opens the map at a branch's address: a directions icon and "Route", on a flat button face.
ButtonFace {
    id: route

    required property string address
    required property string branchName

    objectName: "routeButton"
    radius: Look.contact.radius
    horizontalPadding: Look.contact.horizontalPadding
    verticalPadding: Look.contact.verticalPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: qsTrId("routeTo").arg(branchName)
    onClicked: RouteLink.open(address)

    contentItem: Row {
        spacing: Look.layout.smallGap

        Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            text: Look.route.iconGlyph
            font.family: Look.route.iconFamily
            font.pixelSize: Look.route.iconSize
            color: Look.text.address.style.color
        }
        StyledText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("route")
            contentText: Look.text.address
            wrapMode: Text.NoWrap
        }
    }
}
