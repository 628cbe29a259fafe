import QtQuick

// The sidebar-left symbol: a window outline with a panel on its left.
Item {
    id: icon

    property color color: "black"

    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: parent.height * 0.15
        anchors.bottomMargin: parent.height * 0.15
        radius: 2
        color: "transparent"
        border.width: 1.5
        border.color: icon.color
    }
    Rectangle {
        x: parent.width * 0.1
        y: parent.height * 0.25
        width: parent.width * 0.25
        height: parent.height * 0.5
        radius: 1
        color: icon.color
    }
}
