import QtQuick
import QtQuick.Controls.Material
import Zelvano

// An iOS-style page: a navigation bar with the logo 10 px below its top edge and a hairline under it, above the body.
Page {
    // A page is no tab, whatever Qt 6.4 calls it: left out of the tree, its content takes its place.
    Accessible.ignored: true
    padding: 0

    header: Item {
        objectName: "iosNavigationBar"
        implicitHeight: Math.max(Look.iosTabs.navigationBarHeight,
                                 Look.iosTabs.navigationBarTitleGap + logo.implicitHeight)

        Column {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: 8

            Item {
                width: 1
                height: Look.iosTabs.navigationBarTitleGap
            }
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
