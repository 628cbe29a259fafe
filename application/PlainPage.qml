import QtQuick
import QtQuick.Controls.Material

// A page with no frame of its own: no padding, and nothing of its own to assistive technology. Qt 6.4 calls every
// page a tab, whatever it is, so it is left out of the tree and its content takes its place.
Page {
    Accessible.ignored: true
    padding: 0
}
