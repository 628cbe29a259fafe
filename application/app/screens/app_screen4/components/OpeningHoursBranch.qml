pragma ComponentBehavior: Bound

import QtQuick
import Zelvano

// One branch's week: its town, whether it is open now, then a row per day with the day's name, " : " and the
// hours; today's row stands out.
Column {
    id: branch

    required property int branchId
    // The width of the day names' box, the same in both branches.
    property double dayBoxWidth: Look.layout.dayBoxWidth
    readonly property openingState openingState: OpeningStatus.states[branchId]

    // Screen readers tell the two weeks apart by the branch they belong to.
    Accessible.role: Accessible.Grouping
    Accessible.name: OpeningHoursTable.heading(branchId)
    topPadding: Look.layout.gap

    StyledText {
        objectName: "branchHeading"
        text: OpeningHoursTable.heading(branch.branchId)
        contentText: Look.text.hoursHeading
        wrapMode: Text.NoWrap
    }
    StyledText {
        objectName: "openingStatus"
        width: branch.width
        text: OpeningStatus.line(branch.openingState, qsTrId(branch.openingState.textKey),
                                 qsTrId(branch.openingState.dayKey), qsTrId("openingTimeFormat"))
        contentText: Look.text.openingStatus
        color: branch.openingState.isOpen ? OpeningStatus.openColor : contentText.style.color
    }
    Column {
        topPadding: Look.layout.gap
        spacing: Look.layout.gap

        Repeater {
            model: OpeningHoursTable.weekList(branch.branchId)

            delegate: MenuButtonIntLink {
                id: day

                required property openingHoursDay modelData
                required property int index
                readonly property bool isToday: OpeningStatus.today === index + 1

                objectName: "dayRow"
                readOnly: true
                name: OpeningHoursTable.rowName(qsTrId(modelData.dayKey), qsTrId(modelData.hoursKey),
                                                isToday ? qsTrId("today") : "")

                Row {
                    StyledText {
                        objectName: "dayName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: branch.dayBoxWidth
                        text: qsTrId(day.modelData.dayKey)
                        contentText: day.isToday ? Look.text.hoursDayToday : Look.text.hoursDay
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: OpeningHoursTable.separator
                        contentText: Look.text.hoursSeparator
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    StyledText {
                        objectName: "dayHours"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(day.modelData.hoursKey)
                        contentText: day.isToday ? Look.text.hoursTextToday : Look.text.hoursText
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
