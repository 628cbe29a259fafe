import QtQuick
import Zelvano

// Two photographs of the shop, one above the other.
ItemContainerCard {
    objectName: "HomeFooterImages"

    Column {
        x: Look.layout.photoInset
        width: parent.width - 2 * Look.layout.photoInset
        topPadding: Look.layout.photoInset
        bottomPadding: Look.layout.photoInset
        spacing: Look.layout.photoGap

        Photo {
            objectName: "shopPhoto1"
            path: "assets/images/zelvano-elsward-winkel-01.jpg"
        }
        Photo {
            objectName: "shopPhoto2"
            path: "assets/images/zelvano-elsward-winkel-04.jpg"
        }
    }
}
