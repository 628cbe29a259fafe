import QtQuick
import Zelvano

// The About page's details, centred: logo, name, identifier, version, notice, divider and the developer link.
Column {
    id: details

    spacing: Look.about.gap
    bottomPadding: Look.about.bottomGap

    Image {
        objectName: "aboutLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Look.about.logoWidth
        height: width * (implicitWidth > 0 ? implicitHeight / implicitWidth : 1)
        source: Look.about.logoSource
        sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("aboutLogo")
    }
    // The name and the identifier, with no gap between them.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter

        ThemedText {
            objectName: "aboutName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("appName")
            textStyle: Look.about.nameStyle
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ThemedText {
            objectName: "aboutAppId"
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppInfo.appId
            textStyle: Look.about.appIdStyle
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    // Shows the version; pressing it gives touch feedback and does nothing else, so to the keyboard and to assistive
    // technology it is the text it shows, not a button. (Qt 6.4's controls keep their own role whatever QML says, so
    // the text is the box around the button.)
    Item {
        objectName: "aboutVersion"
        anchors.horizontalCenter: parent.horizontalCenter
        width: version.width
        height: version.height
        Accessible.role: Accessible.StaticText
        Accessible.name: AppInfo.versionLabel

        ButtonFace {
            id: version

            objectName: "versionButton"
            width: Look.about.versionButtonWidth
            implicitHeight: contentItem.implicitHeight + 2 * Look.about.versionButtonPadding
            radius: height / 2
            fill: Look.about.versionButtonColor
            elevation: Look.about.versionButtonElevation
            focusPolicy: Qt.NoFocus
            Accessible.ignored: true

            contentItem: ThemedText {
                // The box carries the name.
                Accessible.ignored: true
                objectName: "versionLabel"
                text: AppInfo.versionLabel
                textStyle: Look.about.versionStyle
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    ThemedText {
        objectName: "aboutNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        text: AppInfo.notice
        textStyle: Look.about.noticeStyle
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "aboutDivider"
        x: Look.about.dividerInset
        width: details.width - 2 * Look.about.dividerInset
        height: 1
        color: Look.about.dividerColor
    }
    DeveloperLink {
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
