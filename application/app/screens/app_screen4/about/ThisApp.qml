import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The About page: the app's logo, name, identifier, version and notice, and a link to its developer. On
// Material looks a page with the details in a card; on Apple looks the details straight on the window.
Page {
    id: page

    objectName: "ThisApp"
    padding: 0
    background: Rectangle {
        color: CurrentTheme.pageBackgroundColor
    }

    Loader {
        width: page.width
        focus: true
        source: AboutPageStyle.usesMaterialPage ? "AboutMaterialLayout.qml" : "AboutAppleLayout.qml"
    }
}
