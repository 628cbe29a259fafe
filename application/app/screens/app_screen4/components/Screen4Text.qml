import QtQuick
import Zelvano

// The founder's introduction and the foundation's story.
Column {
    objectName: "Screen4Text"
    spacing: Look.layout.gap

    StyledText {
        objectName: "companyIntro"
        width: parent.width
        text: qsTrId("companyintro")
        contentText: Look.text.storyHeading
    }
    StyledText {
        objectName: "companyContent1"
        width: parent.width
        text: qsTrId("companycontent1")
        contentText: Look.text.storyText
    }
    StyledText {
        objectName: "companyContent2"
        width: parent.width
        text: qsTrId("companycontent2")
        contentText: Look.text.storyText
    }
}
