pragma ComponentBehavior: Bound

import QtQuick
import Zelvano

// The shop's notices of today, each a titled card with its text in the language in effect; nothing while there are
// none.
Column {
    id: cards

    objectName: "NoticeCards"
    visible: Notices.shown.length > 0

    Repeater {
        model: Notices.shown

        delegate: MainContainerCard {
            id: card

            required property shownNotice modelData

            objectName: "noticeCard"
            width: cards.width
            title: Notices.heading(modelData, qsTrId("localeName"))

            StyledText {
                objectName: "noticeText"
                width: parent.width
                text: Notices.text(card.modelData, qsTrId("localeName"))
                textFormat: Text.PlainText
                contentText: Look.text.notice
            }
        }
    }
}
