import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The frame of a content screen: a page in the page background of the theme in effect, except where the
// content sits directly on the window (the macOS look).
Page {
    // A page is no tab, whatever Qt 6.4 calls it: left out of the tree, its content takes its place.
    Accessible.ignored: true
    padding: 0
    background: Rectangle {
        visible: !Look.page.contentOnWindow
        color: Look.page.background
    }
}
