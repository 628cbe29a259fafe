pragma ComponentBehavior: Bound

import QtQuick
import Zelvano

// One branch's week: its town, then a row per day with the day's name, " : " and the hours.
Column {
    id: branch

    required property int branchId

    Item {
        width: 1
        height: ContentLayout.gap
    }
    StyledText {
        objectName: "branchHeading"
        text: OpeningHoursTable.heading(branch.branchId)
        textStyle: ContentStyles.hoursHeading
        wrapMode: Text.NoWrap
    }
    Item {
        width: 1
        height: ContentLayout.gap
    }
    Column {
        spacing: ContentLayout.gap

        Repeater {
            model: OpeningHoursTable.weekList(branch.branchId)

            delegate: MenuButtonIntLink {
                id: day

                required property openingHoursDay modelData

                objectName: "dayRow"
                name: qsTrId(modelData.dayKey) + OpeningHoursTable.separator + qsTrId(modelData.hoursKey)

                Row {
                    StyledText {
                        objectName: "dayName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ContentStyles.dayBoxWidth
                        text: qsTrId(day.modelData.dayKey)
                        textStyle: ContentStyles.hoursDay
                        wrapMode: Text.NoWrap
                    }
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: OpeningHoursTable.separator
                        textStyle: ContentStyles.hoursSeparator
                        wrapMode: Text.NoWrap
                    }
                    StyledText {
                        objectName: "dayHours"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(day.modelData.hoursKey)
                        textStyle: ContentStyles.hoursText
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
}
