import QtQuick
import QtQuick.Controls.Material
import Zelvano

// Opens the map at a branch's address: a directions icon and "Route".
Button {
    id: route

    required property string address
    required property string branchName

    objectName: "routeButton"
    flat: true
    Accessible.name: qsTrId("routeTo").arg(branchName)
    onClicked: RouteLink.open(address)

    contentItem: Row {
        spacing: ContentLayout.smallGap

        Text {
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
