import QtQuick
import Zelvano

// The About page on Material looks: the back control, then the details in a card.
Column {
    id: layout

    objectName: "aboutMaterialLayout"
    topPadding: Look.about.topGap

    Leading {
        focus: true
    }
    Item {
        objectName: "spaceAboveDetails"
        width: 1
        height: layout.Window.height * Look.about.spaceRatio
    }
    ItemContainerCard {
        width: layout.width

        AboutDetails {
            topPadding: Look.about.cardTopGap
            width: layout.width - 2 * (Look.card.margin + Look.card.padding)
        }
    }
}
