import QtQuick
import Zelvano

// The text of one of the Work options, with an optional gap below it on Material looks.
Column {
    id: option

    property alias text: label.text
    property bool isLast: false

    bottomPadding: isLast ? Look.layout.optionGapBelowLast : 0

    StyledText {
        id: label

        objectName: "optionText"
        width: option.width
        contentText: Look.text.option
    }
}
