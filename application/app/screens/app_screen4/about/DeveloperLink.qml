import QtQuick
import Zelvano

// The powered-by badge on a flat, transparent card: a white rounded face that opens the developer's web site in
// the browser.
MaterialCard {
    objectName: "DeveloperLink"

    Item {
        implicitWidth: Look.about.linkBoxWidth
        implicitHeight: face.implicitHeight

        ButtonFace {
            id: face

            objectName: "developerLinkButton"
            width: parent.width
            implicitHeight: badge.height + 2 * Look.about.linkVerticalPadding
            fill: Look.about.linkColor
            radius: Look.about.linkRadius
            Accessible.name: String(AppInfo.developerUrl)
            onClicked: LinkLauncher.open(AppInfo.developerUrl)

            Photo {
                id: badge

                objectName: "poweredBy"
                x: Look.about.linkHorizontalPadding
                y: Look.about.linkVerticalPadding
                maxWidth: face.width - 2 * Look.about.linkHorizontalPadding
                path: "assets/images/splash/powered_by.png"
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
