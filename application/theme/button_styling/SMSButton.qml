import Zelvano

// A text message to the business.
OutlinedContactButton {
    objectName: "SMSButton"
    contact: Contacts.Sms
    label: qsTrId("text")
}
