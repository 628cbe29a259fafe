import Zelvano

// The learning-place option; the last of the three.
WorkOption {
    objectName: "LeerPlek"
    text: qsTrId("leerplekText")
    isLast: true
}
