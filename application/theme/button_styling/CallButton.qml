import Zelvano

// A phone call to the business.
OutlinedContactButton {
    objectName: "CallButton"
    contact: ContactButtonStyle.Call
    label: qsTrId("call")
}
