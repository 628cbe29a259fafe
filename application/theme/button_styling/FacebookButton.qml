import Zelvano

// The business's Facebook page.
ContactIconButton {
    objectName: "FacebookButton"
    contact: Contacts.Facebook
    name: "Facebook"
}
