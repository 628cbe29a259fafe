import QtQuick
import Zelvano

// The About page on Material looks: the back control, then the details in a card.
Column {
    id: layout

    objectName: "aboutMaterialLayout"

    Item {
        width: 1
        height: AboutPageStyle.topGap
    }
    Leading {
        focus: true
    }
    Item {
        objectName: "spaceAboveDetails"
        width: 1
        height: layout.Window.height * AboutPageStyle.spaceRatio
    }
    ItemContainerCard {
        width: layout.width

        Item {
            width: 1
            height: AboutPageStyle.cardTopGap
        }
        AboutDetails {
            width: layout.width - 2 * (DesignElements.cardMargin + DesignElements.cardPadding)
        }
    }
}
