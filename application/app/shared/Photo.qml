import QtQuick
import Zelvano

// A photograph at its own aspect ratio, scaled down (never up) to `maxWidth` (or shown at a size its user
// fits it to), decoded at the size it is shown and loaded off the UI thread.
Image {
    id: photo

    required property string path
    property real maxWidth: parent ? parent.width : 0
    property size shownSize: Assets.sizeWithin(path, maxWidth)
    // What a screen reader says for it; a photograph without a description (a badge in a named button) is left
    // out of the accessibility tree.
    readonly property string descriptionKey: Assets.descriptionKey(path)

    // Its picture is on its way, asked for only after those in view (PhotoTurn), which counts it as work to come for
    // whatever waits for the window's images.
    readonly property bool waitingForTurn: turn.waiting

    width: Math.max(0, shownSize.width)
    height: Math.max(0, shownSize.height)
    // Nothing is loaded until the size it is shown at is known, so each photograph is decoded once; one hidden when
    // the window comes to rest lets go of its picture until it is shown again.
    source: turn.wanted && turn.granted && decoding.holdsPicture ? Assets.url(path) : ""
    // The size the picture is decoded at, in pixels. It follows the shown size only while the photograph can
    // be seen: pages kept alive behind others (the other tabs of the Apple shells) would otherwise decode
    // every photograph again at each step of a window resize. A hidden photograph keeps its picture, scaled,
    // until it is shown or the window comes to rest; one never shown is never decoded. While the shown size changes, as in a window resize,
    // the picture decoded before is shown scaled, and a new one is decoded once the size has settled
    // (PhotoDecoding).
    sourceSize: decoding.decodeSize
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    // The nearest pixel, not filtered: decoded at the size it is shown, each pixel of the picture is one on the screen,
    // and while a resize shows it scaled for a moment, filtering it is what costs Mesa's llvmpipe most in a frame (a
    // resize of Home took a third longer at the 95th percentile, a still Home at 1500 × 900 a tenth more
    // instructions).
    smooth: false
    // Held only while this item lives. Qt's cache would keep up to 2 MB of photographs of screens already left, of
    // which a return rarely finds the ones it needs: one screen's photographs fill it.
    cache: false
    Accessible.role: Accessible.Graphic
    Accessible.name: descriptionKey === "" ? "" : Assets.description(path, qsTrId(descriptionKey))
    Accessible.ignored: descriptionKey === ""

    PhotoTurn {
        id: turn

        photo: photo
        wanted: decoding.hasDecodeSize
    }
    PhotoDecoding {
        id: decoding

        photo: photo
        status: photo.status
        nextStatus: next.status
    }
    Binding {
        target: decoding
        property: "wanted"
        when: photo.visible
        value: Qt.size(Math.ceil(photo.shownSize.width * Screen.devicePixelRatio),
                       Math.ceil(photo.shownSize.height * Screen.devicePixelRatio))
        restoreMode: Binding.RestoreNone
    }

    // The picture at the size settled on, laid over the photograph while the photograph is decoded at it too.
    Image {
        id: next

        anchors.fill: parent
        visible: decoding.showNext
        source: decoding.nextSize.width > 0 ? photo.source : ""
        sourceSize: decoding.nextSize
        fillMode: photo.fillMode
        smooth: photo.smooth
        asynchronous: true
        cache: false
        Accessible.ignored: true
    }
}
