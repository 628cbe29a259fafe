pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The gallery: the scroll view and its grid in one, so a drag or wheel movement anywhere over the photographs
// scrolls the page. Only the cells in sight and within one view height of it exist; the others, and their
// photographs, are made when scrolled near and let go when scrolled away, so that a long gallery costs no more
// time to open and no more memory than a short one.
GridView {
    id: content

    required property var images
    readonly property real viewWidth: Window.width
    readonly property int columns: AppScreen2Images.columns(viewWidth)

    objectName: "Screen2Content"
    model: images
    cellWidth: AppScreen2Images.cellWidth(width, columns)
    cellHeight: width / columns / AppScreen2Images.cellAspectRatio(viewWidth)
    cacheBuffer: AppScreen2Images.reachBeyondView(height)
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {}

    delegate: Item {
        id: cell

        required property string modelData

        objectName: "showroomCell"
        width: content.width / content.columns
        height: content.cellHeight

        // Scaled down to fit the space above the margin, centred, never enlarged; decoded at the size it is
        // shown.
        Item {
            id: space

            readonly property size shown: AppScreen2Images.fittedSize(cell.modelData, space.width, space.height)

            anchors.fill: parent
            anchors.bottomMargin: AppScreen2Images.photoBottomMargin

            Photo {
                objectName: "showroomPhoto"
                anchors.centerIn: parent
                path: cell.modelData
                shownSize: space.shown
            }
        }
    }
}
