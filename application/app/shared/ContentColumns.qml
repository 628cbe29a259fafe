import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The scrolling body of a content screen: the main column, and the side column beside it (equally wide) on
// medium and large screens or under it on small ones, so that every piece is shown exactly once.
Flickable {
    id: view

    default property alias main: mainColumn.data
    property alias side: sideColumn.data
    readonly property bool isSmall: ScreenSize.isSmall(Window.width)
    // The columns leave room for the scroll bar at the right edge, whether or not it shows, so that cards never lie
    // under it and the layout does not change when it appears.
    readonly property real columnsWidth: width - Look.layout.scrollBarGutter(bar.width, Look.card.margin)

    contentWidth: width
    contentHeight: isSmall ? mainColumn.height + sideColumn.height : Math.max(mainColumn.height, sideColumn.height)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {
        id: bar
    }

    // A control reached with the keyboard is scrolled into view.
    FocusFollower {
        view: view
    }

    Column {
        id: mainColumn

        objectName: "mainColumn"
        width: view.isSmall ? view.columnsWidth : view.columnsWidth / 2
        topPadding: Look.layout.gap
    }
    Column {
        id: sideColumn

        objectName: "sideColumn"
        x: view.isSmall ? 0 : mainColumn.width
        y: view.isSmall ? mainColumn.height : 0
        width: view.isSmall ? view.columnsWidth : view.columnsWidth - mainColumn.width
    }
}
