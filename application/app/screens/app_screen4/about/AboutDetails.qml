import QtQuick
import Zelvano

// The About page's details, centred: logo, name, identifier, version, notice, divider and the developer link.
Column {
    id: details

    readonly property double gap: Look.about.gap

    Image {
        objectName: "aboutLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Look.about.logoWidth
        height: width * (implicitWidth > 0 ? implicitHeight / implicitWidth : 1)
        source: Look.about.logoSource
        sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
    }
    Item {
        width: 1
        height: details.gap
    }
    Text {
        objectName: "aboutName"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("appName")
        font: Look.about.nameStyle.font
        color: Look.about.nameStyle.color
    }
    Text {
        objectName: "aboutAppId"
        anchors.horizontalCenter: parent.horizontalCenter
        text: AppInfo.appId
        font: Look.about.appIdStyle.font
        color: Look.about.appIdStyle.color
    }
    Item {
        width: 1
        height: details.gap
    }
    // Shows the version; pressing it gives touch feedback and does nothing else.
    ButtonFace {
        objectName: "versionButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Look.about.versionButtonWidth
        implicitHeight: contentItem.implicitHeight + 2 * Look.about.versionButtonPadding
        radius: height / 2
        fill: Look.about.versionButtonColor
        Accessible.name: AppInfo.versionLabel

        contentItem: Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            objectName: "versionLabel"
            text: AppInfo.versionLabel
            font: Look.about.versionStyle.font
            color: Look.about.versionStyle.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Item {
        width: 1
        height: details.gap
    }
    Text {
        objectName: "aboutNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        text: AppInfo.notice
        font: Look.about.noticeStyle.font
        color: Look.about.noticeStyle.color
    }
    Item {
        width: 1
        height: details.gap
    }
    Rectangle {
        objectName: "aboutDivider"
        x: Look.about.dividerInset
        width: details.width - 2 * Look.about.dividerInset
        height: 1
        color: Look.about.dividerColor
    }
    Item {
        width: 1
        height: details.gap
    }
    DeveloperLink {
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Item {
        width: 1
        height: Look.about.bottomGap
    }
}
