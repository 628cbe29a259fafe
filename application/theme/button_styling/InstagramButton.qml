import Zelvano

// The business's Instagram profile.
ContactIconButton {
    objectName: "InstagramButton"
    contact: Contacts.Instagram
    name: "Instagram"
}
