import Zelvano

// A new e-mail to the business.
OutlinedContactButton {
    objectName: "EmailButton"
    contact: Contacts.Email
    label: qsTrId("email")
}
