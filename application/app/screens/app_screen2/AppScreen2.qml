import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The showroom: the gallery of bouquets in a page frame (a Material page, except on macOS).
Page {
    objectName: "AppScreen2"
    padding: 0
    background: Rectangle {
        visible: !OS.mac
        color: CurrentTheme.pageBackgroundColor
    }

    Screen2Content {
        anchors.fill: parent
        images: AppScreen2Images.allImagePaths()
    }
}
