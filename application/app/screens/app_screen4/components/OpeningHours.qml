import QtQuick
import Zelvano

// The opening hours of both branches side by side, in two equally wide columns, or one above the other where the
// rows of the widest language do not fit with room between them (so that every language stacks at the same widths).
// Side by side, the day rows of both stand on the same lines: the status lines and today's rows take the height of
// the taller of the two.
Grid {
    id: hours

    // The widest day name of the language in effect, drawn as today's (bold) row draws it, sets the day box.
    readonly property double dayBoxWidth: OpeningHoursTable.dayBoxWidth(Look.layout.dayBoxWidth,
        Look.text.hoursDayToday.style.font, [qsTrId("monday"), qsTrId("tuesday"), qsTrId("wednesday"),
        qsTrId("thursday"), qsTrId("friday"), qsTrId("saturday"), qsTrId("sunday")])
    readonly property bool isSideBySide: columns === 2

    objectName: "OpeningHours"
    columns: OpeningHoursTable.columnCount(width, OpeningHoursTable.widestBranchWidth(Look.layout.dayBoxWidth,
        Look.text.hoursDayToday.style.font, Look.text.hoursSeparator.style.font,
        Look.text.hoursTextToday.style.font, Look.menuLink.padding), Look.layout.branchGap)
    rowSpacing: Look.layout.gap

    OpeningHoursElsward {
        id: elsward

        width: hours.width / hours.columns
        dayBoxWidth: hours.dayBoxWidth
        statusHeight: hours.isSideBySide ? moorvliet.statusImplicitHeight : 0
        todayRowHeight: hours.isSideBySide ? moorvliet.todayRowImplicitHeight : 0
        rowEndRoom: hours.isSideBySide ? Look.layout.branchGap : 0
    }
    OpeningHoursMoorvliet {
        id: moorvliet

        width: hours.width / hours.columns
        dayBoxWidth: hours.dayBoxWidth
        statusHeight: hours.isSideBySide ? elsward.statusImplicitHeight : 0
        todayRowHeight: hours.isSideBySide ? elsward.todayRowImplicitHeight : 0
        rowEndRoom: hours.isSideBySide ? Look.layout.branchGap : 0
    }
}
