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
    }
    // The name and the identifier, with no gap between them.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter

        ThemedText {
            objectName: "aboutName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("appName")
            textStyle: Look.about.nameStyle
        }
        ThemedText {
            objectName: "aboutAppId"
            anchors.horizontalCenter: parent.horizontalCenter
            text: AppInfo.appId
            textStyle: Look.about.appIdStyle
        }
    }
    // Shows the version; pressing it gives touch feedback and does nothing else.
    ButtonFace {
        objectName: "versionButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Look.about.versionButtonWidth
        implicitHeight: contentItem.implicitHeight + 2 * Look.about.versionButtonPadding
        radius: height / 2
        fill: Look.about.versionButtonColor
        elevation: Look.about.versionButtonElevation
        Accessible.name: AppInfo.versionLabel

        contentItem: ThemedText {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            objectName: "versionLabel"
            text: AppInfo.versionLabel
            textStyle: Look.about.versionStyle
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    ThemedText {
        objectName: "aboutNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        text: AppInfo.notice
        textStyle: Look.about.noticeStyle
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
