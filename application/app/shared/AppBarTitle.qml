import QtQuick
import Zelvano

// The foundation's logo in the brand tint, as the title of a top bar.
Item {
    implicitWidth: Look.appBarTitle.logoSize.width
    implicitHeight: Look.appBarTitle.logoSize.height + Look.appBarTitle.bottomMargin

    Image {
        objectName: "appBarLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Look.appBarTitle.logoSize.width
        height: Look.appBarTitle.logoSize.height
        sourceSize.width: width * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        source: Look.appBarTitle.logoSource
        cache: true
        Accessible.role: Accessible.Graphic
        Accessible.name: AppInfo.organizationName
    }
}
