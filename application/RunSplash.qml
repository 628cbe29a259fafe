import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The first page: the flower mark grows for two seconds; after three the app starter slides in.
PlainPage {
    id: splash

    /// The page that replaces the splash. It comes from the application root: a page made from a component of the
    /// splash's own would stop working when the splash is destroyed after the hand-over.
    required property Component next

    objectName: "RunSplash"

    RunSplashState {
        id: splashState
    }

    NumberAnimation {
        target: splashState
        property: "progress"
        from: 0
        to: 1
        duration: splashState.growDuration
        running: true
    }

    Timer {
        interval: splashState.handOverDelay
        running: true
        onTriggered: splash.StackView.view.replace(splash.next)
    }

    Component.onCompleted: SystemBars.applyAppStyle()

    Rectangle {
        objectName: "flowerFrame"
        anchors.centerIn: parent
        width: splashState.flowerSize + 2 * splashState.frameWidth
        height: width
        color: splashState.frameColor

        Image {
            objectName: "flower"
            x: splashState.frameWidth
            y: splashState.frameWidth
            width: splashState.flowerSize
            height: splashState.flowerSize
            source: Assets.url(splashState.flowerImage)
            sourceSize.width: splashState.flowerFullSize * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectFit
            // It starts at size 0, so the first frame need not wait for it.
            asynchronous: true
        }
    }

    Rectangle {
        objectName: "poweredByFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: splashState.poweredByBottomGap
        width: poweredBy.width + 2 * splashState.frameWidth
        height: poweredBy.height + 2 * splashState.frameWidth
        color: splashState.frameColor

        Image {
            id: poweredBy

            objectName: "poweredBy"
            x: splashState.frameWidth
            y: splashState.frameWidth
            height: splashState.poweredByHeight
            width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : 0
            source: Assets.url(splashState.poweredByImage)
            fillMode: Image.PreserveAspectCrop
        }
    }
}
