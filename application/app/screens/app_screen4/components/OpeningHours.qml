import QtQuick
import Zelvano

// The opening hours of both branches side by side, in two equally wide columns, or one above the other where the
// two do not fit.
Grid {
    id: hours

    objectName: "OpeningHours"
    columns: OpeningHoursTable.columnCount(width, Math.max(elsward.implicitWidth, moorvliet.implicitWidth))
    rowSpacing: ContentLayout.gap

    OpeningHoursElsward {
        id: elsward

        width: hours.width / hours.columns
    }
    OpeningHoursMoorvliet {
        id: moorvliet

        width: hours.width / hours.columns
    }
}
