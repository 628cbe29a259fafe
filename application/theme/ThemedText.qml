import QtQuick
import Zelvano

// A text drawn in one text style of the look: its typeface, size, weight, letter spacing and colour.
Text {
    property textStyle textStyle

    font: textStyle.font
    color: textStyle.color
}
