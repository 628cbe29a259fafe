import QtQuick
import Zelvano

// Opens the map at a branch's address: a directions icon and "Route", on a flat button face.
ButtonFace {
    id: route

    required property string address
    required property string branchName

    objectName: "routeButton"
    radius: ContactButtonStyle.radius
    horizontalPadding: ContactButtonStyle.horizontalPadding
    verticalPadding: ContactButtonStyle.verticalPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: qsTrId("routeTo").arg(branchName)
    onClicked: RouteLink.open(address)

    contentItem: Row {
        spacing: ContentLayout.smallGap

        Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            text: RouteLink.iconGlyph
            font.family: RouteLink.iconFamily
            font.pixelSize: RouteLink.iconSize
            color: ContentStyles.address.style.color
        }
        StyledText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("route")
            textStyle: ContentStyles.address
            wrapMode: Text.NoWrap
        }
    }
}
