import Zelvano

// A WhatsApp chat with the business; its label is "App" in every language.
OutlinedContactButton {
    objectName: "WhatsAppButton"
    contact: Contacts.WhatsApp
    label: "App"
}
