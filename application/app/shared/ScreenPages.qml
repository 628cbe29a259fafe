import QtQuick
import Zelvano

// The page each shell shows for a screen, in the order of the screen table (Screens): index 0 Home, 1 Showroom,
// 2 Work, 3 Company. Each shell holds one. (A singleton would do, but Qt loads a module's QML singletons with every
// file that imports the module, and these pages import it themselves.)
QtObject {
    readonly property list<Component> material: [
        Component {
            AppScreen1 {}
        },
        Component {
            AppScreen2 {}
        },
        Component {
            AppScreen3 {}
        },
        Component {
            AppScreen4 {}
        }
    ]
    readonly property list<Component> ios: [
        Component {
            IOSScreen1 {}
        },
        Component {
            IOSScreen2 {}
        },
        Component {
            IOSScreen3 {}
        },
        Component {
            IOSScreen4 {}
        }
    ]
    readonly property list<Component> mac: [
        Component {
            MacScreen1 {}
        },
        Component {
            MacScreen2 {}
        },
        Component {
            MacScreen3 {}
        },
        Component {
            MacScreen4 {}
        }
    ]
}
