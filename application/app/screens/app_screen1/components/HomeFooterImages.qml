import QtQuick
import Zelvano

// Two photographs of the shop, one above the other.
ItemContainerCard {
    objectName: "HomeFooterImages"

    Column {
        x: ContentLayout.photoInset
        width: parent.width - 2 * ContentLayout.photoInset
        topPadding: ContentLayout.photoInset
        bottomPadding: ContentLayout.photoInset
        spacing: ContentLayout.photoGap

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
