import QtQuick
import Zelvano

// The About page on Apple looks: the back control in a card, then the details straight on the window.
Column {
    id: layout

    objectName: "aboutAppleLayout"

    MaterialCard {
        width: layout.width

        Column {
            topPadding: Look.about.topGap

            Leading {
                focus: true
            }
            Item {
                objectName: "spaceAboveDetails"
                width: 1
                height: layout.Window.height * Look.about.spaceRatio
            }
        }
    }
    AboutDetails {
        width: layout.width
    }
}
