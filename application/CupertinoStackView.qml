import QtQuick
import QtQuick.Controls.Material
import Zelvano

// A page stack whose pages come and go with the iOS-style slide.
StackView {
    id: stack

    // A screen reader would call it a "layered pane"; its pages take its place in the tree.
    Accessible.ignored: true

    pushEnter: Transition {
        NumberAnimation { property: "x"; from: stack.width; to: 0; duration: Look.pageTransition.duration; easing.type: Look.pageTransition.easingType }
    }
    pushExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: -stack.width * Look.pageTransition.parallax; duration: Look.pageTransition.duration; easing.type: Look.pageTransition.easingType }
    }
    popEnter: Transition {
        NumberAnimation { property: "x"; from: -stack.width * Look.pageTransition.parallax; to: 0; duration: Look.pageTransition.duration; easing.type: Look.pageTransition.easingType }
    }
    popExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: stack.width; duration: Look.pageTransition.duration; easing.type: Look.pageTransition.easingType }
    }
    replaceEnter: pushEnter
    replaceExit: pushExit

    // A page that opens takes the focus; one that closes gives it back.
    StackFocus {
        stack: stack
    }
}
