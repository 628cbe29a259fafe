import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The frame of a content screen: a page in the page background of the theme in effect, except on macOS,
// where the content sits directly in the window.
Page {
    padding: 0
    background: Rectangle {
        visible: !OS.mac
        color: CurrentTheme.pageBackgroundColor
    }
}
