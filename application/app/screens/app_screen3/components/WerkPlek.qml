import Zelvano

// The work-placement option.
WorkOption {
    objectName: "WerkPlek"
    text: qsTrId("werkplekText")
}
