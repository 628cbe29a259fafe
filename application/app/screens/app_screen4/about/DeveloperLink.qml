import QtQuick
import Zelvano

// The powered-by badge on a flat, transparent card: a white rounded face that opens the developer's web site in
// the browser.
MaterialCard {
    objectName: "DeveloperLink"

    Item {
        implicitWidth: AboutPageStyle.linkBoxWidth
        implicitHeight: face.implicitHeight

        ButtonFace {
            id: face

            objectName: "developerLinkButton"
            width: parent.width
            implicitHeight: badge.height + 2 * AboutPageStyle.linkVerticalPadding
            fill: AboutPageStyle.linkColor
            radius: AboutPageStyle.linkRadius
            Accessible.name: String(AppInfo.developerUrl)
            onClicked: LinkLauncher.open(AppInfo.developerUrl)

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
}
