import QtQuick
import Zelvano

// One tab of the iOS shell: a page stack of its own whose first page is the iOS page of screen `index`.
CupertinoStackView {
    required property int index
    required property Component page

    objectName: "iosTabView" + index
    initialItem: page
}
