import QtQuick
import Zelvano

// The responsive sizing helper's eyes: records the space it is given at every layout.
Item {
    function record() {
        Responsive.update(width, height, Screen.devicePixelRatio);
    }

    onWidthChanged: record()
    onHeightChanged: record()
    Component.onCompleted: record()
}
