import QtQuick
import Zelvano

// The first page: the flower mark grows for two seconds; after three the app starter slides in. It is made of Qt
// Quick's own items only, so that it can show before the rest of the app, and Qt Quick Controls, are loaded.
Item {
    id: splash

    /// Three seconds have passed: the application root replaces the splash with the app starter.
    signal handOverDue

    objectName: "RunSplash"
    // It takes no input; its content stands on its own for assistive technology.
    Accessible.ignored: true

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
        objectName: "splashHandOver"
        interval: splashState.handOverDelay
        running: true
        onTriggered: splash.handOverDue()
    }

    Component.onCompleted: SystemBars.applyAppStyle()

    // The page, in the toolkit's default light theme whatever the system's brightness.
    Rectangle {
        anchors.fill: parent
        color: splashState.pageColor
    }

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
            // Shown only here: nothing is kept once the splash has gone.
            cache: false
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
            cache: false
        }
    }
}
