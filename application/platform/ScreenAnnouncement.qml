import QtQuick
import Zelvano

// Tells a screen reader which screen the user chose: "Company, selected". Said for every choice after the first
// screen, so not at start.
Announcement {
    /// The index of the screen shown.
    required property int screen
    property bool started: false

    objectName: "screenAnnouncement"
    width: 1
    height: 1
    text: started ? qsTrId("destinationSelected").arg(qsTrId(Destinations.appDestinations[screen].labelKey)) : ""
    Accessible.role: Accessible.Notification
    Accessible.name: text
    onScreenChanged: started = true
}
