import QtQuick
import Zelvano

// A text of the content screens in one of their styles (Look.text): its text style, alignment and what it is to a
// screen reader; it wraps at word boundaries.
ThemedText {
    property contentText contentText

    textStyle: contentText.style
    horizontalAlignment: contentText.isCentered ? Text.AlignHCenter : Text.AlignLeft
    wrapMode: Text.Wrap
    Accessible.role: contentText.isHeading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: SpokenText.of(text)
}
