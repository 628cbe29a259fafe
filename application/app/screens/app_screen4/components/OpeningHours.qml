import QtQuick
import Zelvano

// The opening hours of both branches side by side, in two equally wide columns.
Row {
    objectName: "OpeningHours"

    OpeningHoursElsward {
        width: parent.width / 2
    }
    OpeningHoursMoorvliet {
        width: parent.width / 2
    }
}
