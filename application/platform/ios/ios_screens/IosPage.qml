import QtQuick
import QtQuick.Controls.Material
import Zelvano

// An iOS-style page: a navigation bar with the logo 10 px below its top edge and a hairline under it, above the body.
PlainPage {

    header: Item {
        objectName: "iosNavigationBar"
        implicitHeight: Math.max(Look.iosTabs.navigationBarHeight,
                                 Look.iosTabs.navigationBarTitleGap + logo.implicitHeight)

        Column {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: 8
            topPadding: Look.iosTabs.navigationBarTitleGap

            AppBarTitle {
                id: logo

                objectName: "iosNavigationTitle"
            }
        }

        Rectangle {
            objectName: "iosNavigationBarBorder"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Look.iosTabs.hairline(Screen.devicePixelRatio)
            color: Look.iosTabs.navigationBarBorderColor
        }
    }
}
