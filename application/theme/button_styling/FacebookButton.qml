import Zelvano

// The business's Facebook page.
ContactIconButton {
    objectName: "FacebookButton"
    contact: ContactButtonStyle.Facebook
    name: "Facebook"
}
