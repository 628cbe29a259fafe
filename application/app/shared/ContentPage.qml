import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The frame of a content screen: a page in the page background of the theme in effect, except on macOS,
// where the content sits directly in the window.
Page {
    // A page is no tab, whatever Qt 6.4 calls it: left out of the tree, its content takes its place.
    Accessible.ignored: true
    padding: 0
    background: Rectangle {
        visible: !OS.mac
        color: CurrentTheme.pageBackgroundColor
    }
}
