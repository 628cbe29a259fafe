import QtQuick
import Zelvano

// The Work screen's heading and its two introductory texts.
Column {
    objectName: "Screen3IntroText"
    spacing: ContentLayout.gap

    StyledText {
        objectName: "workHeading"
        width: parent.width
        text: qsTrId("workHeader")
        textStyle: ContentStyles.workHeading
    }
    StyledText {
        objectName: "headerText"
        width: parent.width
        text: qsTrId("headerText")
        textStyle: ContentStyles.workText
    }
    StyledText {
        objectName: "subHeader"
        width: parent.width
        text: qsTrId("subHeader")
        textStyle: ContentStyles.workText
    }
}
