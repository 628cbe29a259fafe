import QtQuick
import Zelvano

// Shows as much of the bottom bar as the layout controller says: its height grows, and it slides up from
// below.
Rectangle {
    id: transition

    required property AndroidAppState appState
    default property Item bar

    objectName: "BarTransition"
    clip: true
    visible: height > 0
    implicitHeight: bar ? bar.implicitHeight * appState.barHeightFactor : 0
    children: bar ? [bar] : []

    Binding {
        target: transition.bar
        property: "y"
        value: transition.appState.barOffset * (transition.bar ? transition.bar.height : 0)
    }
    Binding {
        target: transition.bar
        property: "width"
        value: transition.width
    }
    Binding {
        target: transition.bar
        property: "height"
        value: transition.bar ? transition.bar.implicitHeight : 0
    }
}
