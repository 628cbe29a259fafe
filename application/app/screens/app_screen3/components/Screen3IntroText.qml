import QtQuick
import Zelvano

// The Work screen's heading and its two introductory texts.
Column {
    objectName: "Screen3IntroText"
    spacing: Look.layout.gap

    StyledText {
        objectName: "workHeading"
        width: parent.width
        text: qsTrId("workHeader")
        contentText: Look.text.workHeading
    }
    StyledText {
        objectName: "headerText"
        width: parent.width
        text: qsTrId("headerText")
        contentText: Look.text.workText
    }
    StyledText {
        objectName: "subHeader"
        width: parent.width
        text: qsTrId("subHeader")
        contentText: Look.text.workText
    }
}
