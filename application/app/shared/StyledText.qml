import QtQuick
import Zelvano

// A text of the content screens in one of their styles (Look.text), wrapping at word boundaries.
Text {
    property contentText textStyle

    font: textStyle.style.font
    color: textStyle.style.color
    horizontalAlignment: textStyle.isCentered ? Text.AlignHCenter : Text.AlignLeft
    wrapMode: Text.Wrap
    Accessible.role: textStyle.isHeading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: text
}
