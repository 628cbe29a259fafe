import QtQuick
import Zelvano

// The text of one of the Work options, with an optional gap below it on Material looks.
Column {
    id: option

    property alias text: label.text
    property bool isLast: false

    StyledText {
        id: label

        objectName: "optionText"
        width: option.width
        textStyle: Look.text.option
    }
    Item {
        width: 1
        height: option.isLast ? Look.layout.optionGapBelowLast : 0
    }
}
