import QtQuick
import Zelvano

// Shows as much of the rail as the layout controller says: its width grows, and it slides in from the side
// (the left, or the right with right-to-left text).
Rectangle {
    id: transition

    required property AndroidAppState appState
    default property Item rail

    objectName: "RailTransition"
    clip: true
    // Nothing of a rail that is out of sight can take the focus.
    visible: width > 0
    width: rail ? rail.implicitWidth * appState.railWidthFactor : 0
    children: rail ? [rail] : []

    Binding {
        target: transition.rail
        property: "x"
        value: transition.appState.railOffset * (transition.rail ? transition.rail.width : 0)
    }
    Binding {
        target: transition.rail
        property: "height"
        value: transition.height
    }
    Binding {
        target: transition.rail
        property: "width"
        value: transition.rail ? transition.rail.implicitWidth : 0
    }
}
