import Zelvano

// A new e-mail to the business.
OutlinedContactButton {
    objectName: "EmailButton"
    contact: ContactButtonStyle.Email
    label: qsTrId("email")
}
