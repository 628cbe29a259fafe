import Zelvano

// The business's Instagram profile.
ContactIconButton {
    objectName: "InstagramButton"
    contact: ContactButtonStyle.Instagram
    name: "Instagram"
}
