import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The frame of a content screen: a page in the page background of the theme in effect, except where the
// content sits directly on the window (the macOS look).
PlainPage {
    background: Rectangle {
        visible: !Look.page.contentOnWindow
        color: Look.page.background
    }
}
