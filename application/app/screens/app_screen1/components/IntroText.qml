import QtQuick
import Zelvano

// The foundation in one sentence.
StyledText {
    objectName: "IntroText"
    text: qsTrId("specialist")
    contentText: Look.text.introduction
}
