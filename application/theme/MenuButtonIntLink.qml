import QtQuick
import Zelvano

// A thinly bordered box that runs an action of the app when tapped.
Item {
    id: link

    // Emitted once per tap; the action is the caller's (`onTap: ...`).
    signal tap

    /// What the box says, for assistive technology (its content shows it).
    property string name
    /// Shows information only: a row of text to assistive technology, and nothing to press or focus.
    property bool readOnly: false
    default property alias content: holder.data
    /// The button that takes the focus and the taps.
    readonly property alias button: face

    objectName: "MenuButtonIntLink"
    Accessible.role: Accessible.StaticText
    Accessible.name: name
    Accessible.ignored: !readOnly
    implicitWidth: holder.childrenRect.width + 2 * Look.menuLink.padding
    implicitHeight: holder.childrenRect.height + 2 * Look.menuLink.padding

    ButtonFace {
        id: face

        objectName: "menuLinkButton"
        anchors.fill: parent
        radius: Look.menuLink.radius
        borderWidth: Look.menuLink.borderWidth
        borderColor: Look.menuLink.borderColor
        enabled: !link.readOnly
        Accessible.name: link.name
        Accessible.ignored: link.readOnly
        onClicked: link.tap()
    }

    // Above the button; it takes no input, so taps reach the button.
    Item {
        id: holder

        x: Look.menuLink.padding
        y: Look.menuLink.padding
        width: link.width - 2 * Look.menuLink.padding
        height: link.height - 2 * Look.menuLink.padding
    }
}
