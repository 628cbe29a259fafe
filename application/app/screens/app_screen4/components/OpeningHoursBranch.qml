pragma ComponentBehavior: Bound

import QtQuick
import Zelvano

// One branch's week: its town, whether it is open now, then a row per day with the day's name, " : " and the
// hours; today's row stands out and says what today is where it differs from the week (a closed day, a special day
// of the shop's document). Under the week, the special days of the coming two weeks.
Column {
    id: branch

    required property int branchId
    // The width of the day names' box, the same in both branches.
    property double dayBoxWidth: Look.layout.dayBoxWidth
    // The least heights of the status line and of today's row: those of the branch beside this one, so that the
    // rows of both stand on the same lines.
    property double statusHeight: 0
    property double todayRowHeight: 0
    // Room kept free at the end of every row: side by side, the gap to the other branch.
    property double rowEndRoom: 0
    readonly property double statusImplicitHeight: status.implicitHeight
    // Set by today's row.
    property double todayRowImplicitHeight: 0
    readonly property openingState openingState: OpeningStatus.states[branchId]
    readonly property openingDay today: OpeningStatus.todays[branchId]
    readonly property var specialDays: OpeningStatus.specialDays[branchId]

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
        id: status

        objectName: "openingStatus"
        width: branch.width
        height: Math.max(implicitHeight, branch.statusHeight)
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
                readonly property string hours: isToday && !branch.today.isRegular
                    ? OpeningStatus.dayText(branch.today, qsTrId("localeName")) : qsTrId(modelData.hoursKey)

                objectName: "dayRow"
                readOnly: true
                name: OpeningHoursTable.rowName(qsTrId(modelData.dayKey), hours, isToday ? qsTrId("today") : "")

                Binding {
                    target: branch
                    property: "todayRowImplicitHeight"
                    value: texts.implicitHeight + 2 * Look.menuLink.padding
                    when: day.isToday
                    restoreMode: Binding.RestoreNone
                }

                Row {
                    id: texts

                    height: day.isToday ? Math.max(implicitHeight, branch.todayRowHeight - 2 * Look.menuLink.padding)
                                        : implicitHeight

                    StyledText {
                        id: dayName

                        objectName: "dayName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: branch.dayBoxWidth
                        text: qsTrId(day.modelData.dayKey)
                        contentText: day.isToday ? Look.text.hoursDayToday : Look.text.hoursDay
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    StyledText {
                        id: separator

                        anchors.verticalCenter: parent.verticalCenter
                        text: OpeningHoursTable.separator
                        contentText: Look.text.hoursSeparator
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    // The week's hours fit the row; a day of its own may say more, and wraps in the branch's width.
                    // Its width on one line is measured apart: a wrapped text's implicit width is that of its
                    // wrapped lines. The measure is a text item, not TextMetrics, which keeps the width of the
                    // font it first had while a typeface still on its way replaces the fallback.
                    StyledText {
                        id: hoursText

                        objectName: "dayHours"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(Math.ceil(oneLine.implicitWidth), branch.width - branch.rowEndRoom
                                        - 2 * Look.menuLink.padding - dayName.width - separator.width)
                        text: day.hours
                        contentText: day.isToday ? Look.text.hoursTextToday : Look.text.hoursText
                        Accessible.ignored: true

                        Text {
                            id: oneLine

                            visible: false
                            font: hoursText.font
                            text: hoursText.text
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
    Column {
        objectName: "specialDays"
        width: branch.width
        visible: branch.specialDays.length > 0
        topPadding: Look.layout.gap
        spacing: Look.layout.smallGap

        StyledText {
            objectName: "specialDaysHeading"
            width: parent.width
            text: qsTrId("specialDaysHeading")
            contentText: Look.text.specialDaysHeading
        }
        Repeater {
            model: branch.specialDays

            delegate: StyledText {
                required property openingDay modelData

                objectName: "specialDay"
                width: branch.width - branch.rowEndRoom
                text: OpeningStatus.datedDayText(modelData, qsTrId("localeName"))
                contentText: Look.text.specialDay
            }
        }
    }
}
