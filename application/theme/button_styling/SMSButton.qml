import Zelvano

// A text message to the business.
OutlinedContactButton {
    objectName: "SMSButton"
    contact: ContactButtonStyle.Sms
    label: qsTrId("text")
}
