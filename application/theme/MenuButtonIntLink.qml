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

    objectName: "MenuButtonIntLink"
    Accessible.role: Accessible.StaticText
    Accessible.name: name
    Accessible.ignored: !readOnly
    implicitWidth: holder.childrenRect.width + 2 * DesignElements.menuLinkPadding
    implicitHeight: holder.childrenRect.height + 2 * DesignElements.menuLinkPadding

    ButtonFace {
        objectName: "menuLinkButton"
        anchors.fill: parent
        radius: DesignElements.menuLinkRadius
        borderWidth: DesignElements.menuLinkBorderWidth
        borderColor: DesignElements.menuLinkBorderColor
        enabled: !link.readOnly
        Accessible.name: link.name
        Accessible.ignored: link.readOnly
        onClicked: link.tap()
    }

    // Above the button; it takes no input, so taps reach the button.
    Item {
        id: holder

        x: DesignElements.menuLinkPadding
        y: DesignElements.menuLinkPadding
        width: link.width - 2 * DesignElements.menuLinkPadding
        height: link.height - 2 * DesignElements.menuLinkPadding
    }
}
