import QtQuick
import Zelvano

// A photograph at its own aspect ratio, scaled down (never up) to `maxWidth`, decoded at the size it is shown
// and loaded off the UI thread.
Image {
    id: photo

    required property string path
    property real maxWidth: parent ? parent.width : 0
    readonly property size shownSize: Assets.sizeWithin(path, maxWidth)

    width: Math.max(0, shownSize.width)
    height: Math.max(0, shownSize.height)
    // Nothing is loaded until the size it is shown at is known, so each photograph is decoded once.
    source: shownSize.width > 0 ? Assets.url(path) : ""
    sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
    sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
}
