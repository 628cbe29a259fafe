import QtQuick
import Zelvano

// The opening hours of both branches side by side, in two equally wide columns, or one above the other where the
// rows of the widest language do not fit (so that every language stacks at the same widths).
Grid {
    id: hours

    // The widest day name of the language in effect, drawn as today's (bold) row draws it, sets the day box.
    readonly property double dayBoxWidth: OpeningHoursTable.dayBoxWidth(Look.layout.dayBoxWidth,
        Look.text.hoursDayToday.style.font, [qsTrId("monday"), qsTrId("tuesday"), qsTrId("wednesday"),
        qsTrId("thursday"), qsTrId("friday"), qsTrId("saturday"), qsTrId("sunday")])

    objectName: "OpeningHours"
    columns: OpeningHoursTable.columnCount(width, OpeningHoursTable.widestBranchWidth(Look.layout.dayBoxWidth,
        Look.text.hoursDayToday.style.font, Look.text.hoursSeparator.style.font,
        Look.text.hoursTextToday.style.font, Look.menuLink.padding))
    rowSpacing: Look.layout.gap

    OpeningHoursElsward {
        width: hours.width / hours.columns
        dayBoxWidth: hours.dayBoxWidth
    }
    OpeningHoursMoorvliet {
        width: hours.width / hours.columns
        dayBoxWidth: hours.dayBoxWidth
    }
}
