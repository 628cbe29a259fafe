import QtQuick
import Zelvano

// The Home screen's order button: a promotional button that opens the web shop's order page.
MaterialCard {
    id: card

    objectName: "OrderFlowersButton"

    PromoButton {
        objectName: "orderFlowersPromo"
        radius: card.contentRadius
        target: ContactAddresses.orderPage
        name: qsTrId("orderFlower")

        ThemedText {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            objectName: "orderFlowersLabel"
            padding: Look.order.labelMargin
            text: qsTrId("orderFlower")

            textStyle: Look.order.labelStyle
            horizontalAlignment: Look.order.isLabelCentered ? Text.AlignHCenter : Text.AlignLeft
        }
    }
}
