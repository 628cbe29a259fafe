import QtQuick
import Zelvano

// Two portrait photographs side by side, each half the card wide at every width.
ItemContainerCard {
    id: card

    objectName: "HomeImages"

    Row {
        width: parent.width

        Repeater {
            model: ["assets/images/speciale-mensen-vertikaal-02.jpg", "assets/images/speciale-mensen-vertikaal-03.jpg"]

            delegate: Item {
                id: cell

                required property string modelData

                objectName: "homeImageCell"
                // The row goes before its cells when a page of a stack is taken down.
                width: (parent ? parent.width : 0) * Look.layout.homeImageSpan / Look.layout.gridSegments
                height: photo.height + 2 * Look.layout.photoInset

                Photo {
                    id: photo

                    objectName: "homeImage"
                    x: Look.layout.photoInset
                    y: Look.layout.photoInset
                    maxWidth: cell.width - 2 * Look.layout.photoInset
                    path: cell.modelData
                }
            }
        }
    }
}
