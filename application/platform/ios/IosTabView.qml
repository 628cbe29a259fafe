import QtQuick
import Zelvano

// One tab of the iOS shell: a page stack of its own whose first page is the iOS page of screen `index`. The stack is
// made when the tab is first selected, and kept from then on with the pages pushed on it, as a tab view keeps them.
Item {
    id: tab

    required property int index
    required property Component page
    /// Whether this is the selected tab, the one shown.
    required property bool selected

    visible: selected
    // The screen's page, named for screen readers with the screen's name.
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTrId(Destinations.appDestinations[index].labelKey)

    Loader {
        anchors.fill: parent
        active: tab.selected || status === Loader.Ready
        sourceComponent: stack
    }

    // Qt 6.4's Loader cannot make components of a bound file, so the stack reaches the tab through the file's scope.
    Component {
        id: stack

        CupertinoStackView {
            objectName: "iosTabView" + tab.index // qmllint disable unqualified
            initialItem: tab.page // qmllint disable unqualified
        }
    }
}
