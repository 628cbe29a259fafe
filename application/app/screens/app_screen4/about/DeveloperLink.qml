import QtQuick
import Zelvano

// The powered-by badge on a flat, transparent card: a white rounded face that opens the developer's web site in
// the browser. To the keyboard and to assistive technology it is a link, named for the site it leads to. (Qt 6.4's
// controls keep their own role whatever QML says, so the link is the box around the button face.)
MaterialCard {
    objectName: "DeveloperLink"

    Item {
        id: link

        objectName: "developerLinkButton"
        implicitWidth: Look.about.linkBoxWidth
        implicitHeight: face.implicitHeight
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: qsTrId("poweredByLink").arg(AppInfo.developerSite)
        Accessible.description: qsTrId("poweredByDescription")
        Accessible.focusable: true
        Accessible.onPressAction: face.clicked()
        // A link is followed with Return or Enter, as in a browser, and with Space as the app's buttons are.
        Keys.onReturnPressed: face.clicked()
        Keys.onEnterPressed: face.clicked()
        Keys.onSpacePressed: face.clicked()

        ButtonFace {
            id: face

            objectName: "developerLinkFace"
            width: parent.width
            implicitHeight: badge.height + 2 * Look.about.linkVerticalPadding
            fill: Look.about.linkColor
            radius: Look.about.linkRadius
            focusPolicy: Qt.NoFocus
            Accessible.ignored: true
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
        // Only the keyboard focuses the link (the face takes the taps), so its focus is always shown.
        FocusRing {
            shown: link.activeFocus
        }
    }
}
