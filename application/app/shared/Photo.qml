import QtQuick
import Zelvano

// A photograph at its own aspect ratio, scaled down (never up) to `maxWidth` (or shown at a size its user
// fits it to), decoded at the size it is shown and loaded off the UI thread.
Image {
    id: photo

    required property string path
    property real maxWidth: parent ? parent.width : 0
    property size shownSize: Assets.sizeWithin(path, maxWidth)
    // The size the picture is decoded at, in pixels. It follows the shown size only while the photograph can
    // be seen: pages kept alive behind others (the other tabs of the Apple shells) would otherwise decode
    // every photograph again at each step of a window resize. A hidden photograph keeps its picture, scaled,
    // until it is shown; one never shown is never decoded.
    property size decodeSize
    // What a screen reader says for it; a photograph without a description (a badge in a named button) is left
    // out of the accessibility tree.
    readonly property string descriptionKey: Assets.descriptionKey(path)

    // Its picture is on its way, asked for only after those in view (PhotoTurn), which counts it as work to come for
    // whatever waits for the window's images.
    readonly property bool waitingForTurn: turn.waiting

    width: Math.max(0, shownSize.width)
    height: Math.max(0, shownSize.height)
    // Nothing is loaded until the size it is shown at is known, so each photograph is decoded once.
    source: turn.wanted && turn.granted ? Assets.url(path) : ""
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    // Held only while this item lives. Qt's cache would keep up to 2 MB of photographs of screens already left, of
    // which a return rarely finds the ones it needs: one screen's photographs fill it.
    cache: false
    Accessible.role: Accessible.Graphic
    Accessible.name: descriptionKey === "" ? "" : Assets.description(path, qsTrId(descriptionKey))
    Accessible.ignored: descriptionKey === ""

    PhotoTurn {
        id: turn

        photo: photo
        wanted: photo.decodeSize.width > 0 && photo.decodeSize.height > 0
    }
    Binding {
        target: photo
        property: "decodeSize"
        when: photo.visible
        value: Qt.size(Math.ceil(photo.shownSize.width * Screen.devicePixelRatio),
                       Math.ceil(photo.shownSize.height * Screen.devicePixelRatio))
        restoreMode: Binding.RestoreNone
    }
    // Through a binding object: the image's size type has whole numbers only.
    Binding {
        target: photo
        property: "sourceSize"
        value: photo.decodeSize
    }
}
