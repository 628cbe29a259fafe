import QtQuick
import QtQuick.Controls.Material
import Zelvano

// A page stack whose pages come and go with the iOS-style slide.
StackView {
    id: stack

    pushEnter: Transition {
        NumberAnimation { property: "x"; from: stack.width; to: 0; duration: PageTransition.duration; easing.type: PageTransition.easingType }
    }
    pushExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: -stack.width * PageTransition.parallax; duration: PageTransition.duration; easing.type: PageTransition.easingType }
    }
    popEnter: Transition {
        NumberAnimation { property: "x"; from: -stack.width * PageTransition.parallax; to: 0; duration: PageTransition.duration; easing.type: PageTransition.easingType }
    }
    popExit: Transition {
        NumberAnimation { property: "x"; from: 0; to: stack.width; duration: PageTransition.duration; easing.type: PageTransition.easingType }
    }
    replaceEnter: pushEnter
    replaceExit: pushExit
}
