import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Zelvano

// The dark-red button face that opens its target address in the browser.
Item {
    id: promo

    property url target
    /// What the button does, for assistive technology (its face shows it in the content).
    property string name

    default property alias content: holder.data

    objectName: "PromoButton"
    implicitWidth: holder.childrenRect.width + 2 * DesignElements.promoHorizontalPadding
    implicitHeight: holder.childrenRect.height + 2 * DesignElements.promoVerticalPadding

    AbstractButton {
        id: button

        objectName: "promoButton"
        anchors.fill: parent
        Accessible.name: promo.name
        onClicked: LinkLauncher.open(promo.target)

        background: Rectangle {
            color: DesignElements.promoColor

            Ripple {
                width: parent.width
                height: parent.height
                clip: true
                pressed: button.pressed
                anchor: button
                active: button.down || button.visualFocus
                color: button.Material.rippleColor
            }
        }

        FocusRing {
            control: button
        }
    }

    // Above the button; it takes no input, so taps reach the button.
    Item {
        id: holder

        x: DesignElements.promoHorizontalPadding
        y: DesignElements.promoVerticalPadding
        width: promo.width - 2 * DesignElements.promoHorizontalPadding
        height: promo.height - 2 * DesignElements.promoVerticalPadding
    }
}
