import QtQuick
import Zelvano

// The Home screen's order button: a promotional button that opens the web shop's order page.
MaterialCard {
    id: card

    objectName: "OrderFlowersButton"

    PromoButton {
        objectName: "orderFlowersPromo"
        radius: card.contentRadius
        target: OrderFlowersStyle.target
        name: qsTrId("orderFlower")

        Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            objectName: "orderFlowersLabel"
            padding: OrderFlowersStyle.labelMargin
            text: qsTrId("orderFlower")
            font: OrderFlowersStyle.labelStyle.font
            color: OrderFlowersStyle.labelStyle.color
            horizontalAlignment: OrderFlowersStyle.isLabelCentered ? Text.AlignHCenter : Text.AlignLeft
        }
    }
}
