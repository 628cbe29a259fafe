pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The gallery: the scroll view and its grid in one, so a drag or wheel movement anywhere over the photographs
// scrolls the page. Only the cells in sight and within one view height of it exist; the others, and their
// photographs, are made when scrolled near and let go when scrolled away, so that a long gallery costs no more
// time to open and no more memory than a short one. The keyboard moves through the photographs, each one focused
// in turn with its description and brought into view (AppScreen2Images.indexAfterKey).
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
    activeFocusOnTab: true
    // The app's rules move the focus, not the view's own; the view keeps the photograph reached in sight.
    keyNavigationEnabled: false
    highlightFollowsCurrentItem: true
    Keys.onPressed: event => {
        const reached = AppScreen2Images.indexAfterKey(event.key, currentIndex, count, columns, height, cellHeight);
        if (reached >= 0 && event.modifiers === Qt.NoModifier) {
            currentIndex = reached;
            event.accepted = true;
        }
    }

    ScrollBar.vertical: ScrollBar {}

    // A photograph reached with the keyboard is shown whole, with a margin, even where the view stands already.
    FocusFollower {
        view: content
    }

    delegate: FocusScope {
        id: cell

        required property string modelData

        objectName: "showroomCell"
        width: content.width / content.columns
        height: content.cellHeight
        focus: cell.GridView.isCurrentItem

        // Scaled down to fit the space above the margin, centred, never enlarged; decoded at the size it is
        // shown.
        Item {
            id: space

            readonly property size shown: AppScreen2Images.fittedSize(cell.modelData, space.width, space.height)

            anchors.fill: parent
            anchors.bottomMargin: AppScreen2Images.photoBottomMargin

            Photo {
                id: photo

                objectName: "showroomPhoto"
                anchors.centerIn: parent
                path: cell.modelData
                shownSize: space.shown
                focus: true
                Accessible.focusable: true

                // Inside the photograph's edge: the first row lies against the view's top edge, which clips.
                FocusRing {
                    shown: photo.activeFocus
                    offset: 0
                }
            }
        }
    }
}
