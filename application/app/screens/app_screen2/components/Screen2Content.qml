pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The gallery: a grid as tall as its rows inside the page's scroll view, so a drag anywhere over the
// photographs scrolls the page.
Flickable {
    id: content

    required property var images
    readonly property real viewWidth: Window.width
    readonly property int columns: AppScreen2Images.columns(viewWidth)
    readonly property real cellWidth: width / columns
    readonly property real cellHeight: cellWidth / AppScreen2Images.cellAspectRatio(viewWidth)

    objectName: "Screen2Content"
    contentWidth: width
    contentHeight: grid.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {}

    Grid {
        id: grid

        objectName: "showroomGrid"
        width: content.width
        columns: content.columns
        spacing: 0

        Repeater {
            model: content.images

            delegate: Item {
                id: cell

                required property string modelData

                objectName: "showroomCell"
                width: content.cellWidth
                height: content.cellHeight

                // Scaled down to fit the space above the margin, centred, never enlarged; decoded at the size
                // it is shown.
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
    }
}
