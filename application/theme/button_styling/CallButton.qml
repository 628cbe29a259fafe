import Zelvano

// A phone call to the business.
OutlinedContactButton {
    objectName: "CallButton"
    contact: Contacts.Call
    label: qsTrId("call")
}
