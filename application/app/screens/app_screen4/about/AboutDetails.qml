import QtQuick
import Zelvano

// The About page's details, centred: logo, name, identifier, version, notice, divider and the developer link.
Column {
    id: details

    readonly property double gap: AboutPageStyle.gap

    Image {
        objectName: "aboutLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: AboutPageStyle.logoWidth
        height: width * (implicitWidth > 0 ? implicitHeight / implicitWidth : 1)
        source: AboutPageStyle.logoSource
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
        font: AboutPageStyle.nameStyle.font
        color: AboutPageStyle.nameStyle.color
    }
    Text {
        objectName: "aboutAppId"
        anchors.horizontalCenter: parent.horizontalCenter
        text: AppInfo.appId
        font: AboutPageStyle.appIdStyle.font
        color: AboutPageStyle.appIdStyle.color
    }
    Item {
        width: 1
        height: details.gap
    }
    // Shows the version; pressing it gives touch feedback and does nothing else.
    ButtonFace {
        objectName: "versionButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: AboutPageStyle.versionButtonWidth
        implicitHeight: contentItem.implicitHeight + 2 * AboutPageStyle.versionButtonPadding
        radius: height / 2
        fill: AboutPageStyle.versionButtonColor
        Accessible.name: AboutPageStyle.versionLabel

        contentItem: Text {
            // The button carries the name; its face says it again or is an icon glyph.
            Accessible.ignored: true
            objectName: "versionLabel"
            text: AboutPageStyle.versionLabel
            font: AboutPageStyle.versionStyle.font
            color: AboutPageStyle.versionStyle.color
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
        font: AboutPageStyle.noticeStyle.font
        color: AboutPageStyle.noticeStyle.color
    }
    Item {
        width: 1
        height: details.gap
    }
    Rectangle {
        objectName: "aboutDivider"
        x: AboutPageStyle.dividerInset
        width: details.width - 2 * AboutPageStyle.dividerInset
        height: 1
        color: AboutPageStyle.dividerColor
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
        height: AboutPageStyle.bottomGap
    }
}
