import QtQuick
import Zelvano

// The dark-red button face that opens its target address in the browser.
Item {
    id: promo

    property url target
    /// What the button does, for assistive technology (its face shows it in the content).
    property string name
    /// Square by design; a card that rounds its content hands its shape down here (see MaterialCard).
    property real radius: 0

    default property alias content: holder.data

    objectName: "PromoButton"
    implicitWidth: holder.childrenRect.width + 2 * Look.promo.horizontalPadding
    implicitHeight: holder.childrenRect.height + 2 * Look.promo.verticalPadding

    ButtonFace {
        objectName: "promoButton"
        anchors.fill: parent
        fill: Look.promo.color
        radius: promo.radius
        Accessible.name: promo.name
        onClicked: LinkLauncher.open(promo.target)
    }

    // Above the button; it takes no input, so taps reach the button.
    Item {
        id: holder

        x: Look.promo.horizontalPadding
        y: Look.promo.verticalPadding
        width: promo.width - 2 * Look.promo.horizontalPadding
        height: promo.height - 2 * Look.promo.verticalPadding
    }
}
