import Zelvano

// The day-activities option.
WorkOption {
    objectName: "Dagbesteding"
    text: qsTrId("dagbestedingText")
}
