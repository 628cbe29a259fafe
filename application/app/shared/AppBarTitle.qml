import QtQuick
import Zelvano

// The foundation's logo in the brand tint, as the title of a top bar.
Item {
    implicitWidth: AppBarTitleStyle.logoSize.width
    implicitHeight: AppBarTitleStyle.logoSize.height + AppBarTitleStyle.bottomMargin

    Image {
        objectName: "appBarLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: AppBarTitleStyle.logoSize.width
        height: AppBarTitleStyle.logoSize.height
        sourceSize.width: width * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        source: AppBarTitleStyle.logoSource
        cache: true
        Accessible.role: Accessible.Graphic
        Accessible.name: AppBarTitleStyle.logoName
    }
}
