import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The About page: the app's logo, name, identifier, version and notice, and a link to its developer. On
// Material looks a page with the details in a card; on Apple looks the details straight on the window. It
// scrolls where the window is too low to show it whole. Back or Escape closes it, and the focus goes back where it
// was (the page stack's focus).
PlainPage {
    id: page

    objectName: "ThisApp"
    background: Rectangle {
        color: Look.about.pageColor
    }

    Flickable {
        id: scroller

        objectName: "aboutScrollView"
        anchors.fill: parent
        contentWidth: width
        contentHeight: layout.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            id: bar
        }

        Loader {
            id: layout

            // While the page scrolls, its card stays clear of the scroll bar. The page's height does not grow as it
            // narrows, so leaving the room cannot stop it scrolling.
            width: page.width - (scroller.contentHeight > scroller.height
                                 ? Look.layout.scrollBarGutter(bar.width, Look.about.edgeCardMargin) : 0)
            focus: true
            sourceComponent: Look.about.usesMaterialPage ? materialLayout : appleLayout
        }

        FocusFollower {
            view: scroller
        }
    }

    // Opening the page tells a screen reader what it shows, none of which takes the focus: the name, identifier,
    // version and notice. Orca reads a page's texts only where the focus goes.
    Announcement {
        objectName: "aboutAnnouncement"
        width: 1
        height: 1
        text: page.StackView.status === StackView.Active ? AppInfo.aboutSummary(qsTrId("appName")) : ""
        Accessible.role: Accessible.Notification
        Accessible.name: text
    }

    Shortcut {
        sequence: "Escape"
        enabled: page.StackView.status === StackView.Active
        onActivated: Navigator.closePage(page)
    }

    Component {
        id: materialLayout

        AboutMaterialLayout {}
    }
    Component {
        id: appleLayout

        AboutAppleLayout {}
    }
}
