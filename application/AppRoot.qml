import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The application root: the toolkit's default light theme, and a navigator whose first page is the splash.
Item {
    id: root

    /// The splash shown before this root was made (the start shows it first, alone); without one the root makes its
    /// own.
    property RunSplash splash: null
    // The splash on the navigator: the one given, or the root's own.
    property RunSplash shownSplash: null
    // Here, not in the splash: a page made from a component of the splash's would stop working when the splash
    // page is destroyed.
    readonly property Component starterPage: Component {
        AppStarter {
            title: AppInfo.productName
        }
    }

    /// Replaces the splash with the app starter, finishing the starter now if it is not made yet.
    function handOver() {
        starterAhead.asynchronous = false;
        if (navigator.currentItem !== starterAhead.item)
            navigator.replace(starterAhead.item);
    }

    objectName: "AppRoot"
    Material.theme: Material.Light

    ResponsiveSizing {
        anchors.fill: parent
    }

    CupertinoStackView {
        id: navigator

        objectName: "rootNavigator"
        anchors.fill: parent
        Component.onCompleted: root.shownSplash = push(root.splash ? root.splash : ownSplash, {}, StackView.Immediate)
    }

    // The app starter and its shell are made while the splash shows, a little at a time between its frames, off
    // the right edge that the starter slides in from: when the splash hands over, the shell is ready to be drawn.
    Loader {
        id: starterAhead

        x: root.width
        width: root.width
        height: root.height
        asynchronous: true
        sourceComponent: root.starterPage
    }

    Connections {
        target: root.shownSplash

        function onHandOverDue() {
            root.handOver();
        }
    }

    Component {
        id: ownSplash

        RunSplash {}
    }
}
