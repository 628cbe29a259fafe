import QtQuick

// The platform menu bar around the macOS window. It would publish `menus` to the system's menu bar; the app's list
// is empty, so it publishes nothing and only holds the window.
Item {
    property var menus: []

    objectName: "macPlatformMenuBar"
}
