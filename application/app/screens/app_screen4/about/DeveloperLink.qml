import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Zelvano

// The powered-by badge: a white rounded face that opens the developer's web site in the browser.
Item {
    objectName: "DeveloperLink"
    implicitWidth: AboutPageStyle.linkBoxWidth
    implicitHeight: face.implicitHeight

    AbstractButton {
        id: face

        objectName: "developerLinkButton"
        width: parent.width
        implicitHeight: badge.height + 2 * AboutPageStyle.linkVerticalPadding
        Accessible.name: String(AppInfo.developerUrl)
        onClicked: LinkLauncher.open(AppInfo.developerUrl)

        background: Rectangle {
            color: "white"
            radius: AboutPageStyle.linkRadius

            Ripple {
                width: parent.width
                height: parent.height
                clip: true
                clipRadius: AboutPageStyle.linkRadius
                pressed: face.pressed
                anchor: face
                active: face.down || face.visualFocus
                color: face.Material.rippleColor
            }
        }

        FocusRing {
            control: face
        }

        Photo {
            id: badge

            objectName: "poweredBy"
            x: AboutPageStyle.linkHorizontalPadding
            y: AboutPageStyle.linkVerticalPadding
            maxWidth: face.width - 2 * AboutPageStyle.linkHorizontalPadding
            path: "assets/images/splash/powered_by.png"
            fillMode: Image.PreserveAspectFit
        }
    }
}
