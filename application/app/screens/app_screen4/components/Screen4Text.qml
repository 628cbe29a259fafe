import QtQuick
import Zelvano

// The founder's introduction and the foundation's story.
Column {
    objectName: "Screen4Text"
    spacing: ContentLayout.gap

    StyledText {
        objectName: "companyIntro"
        width: parent.width
        text: qsTrId("companyintro")
        textStyle: ContentStyles.storyHeading
    }
    StyledText {
        objectName: "companyContent1"
        width: parent.width
        text: qsTrId("companycontent1")
        textStyle: ContentStyles.storyText
    }
    StyledText {
        objectName: "companyContent2"
        width: parent.width
        text: qsTrId("companycontent2")
        textStyle: ContentStyles.storyText
    }
}
