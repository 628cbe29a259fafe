import QtQuick
import QtQuick.Controls.Material
import Zelvano

// Chooses the shell for the platform and holds the user's light or dark choice. The page's title is the
// product name, given by the splash screen.
Page {
    id: starter

    objectName: "AppStarter"
    padding: 0

    AppStarterState {
        id: starterState

        systemDark: SystemBrightness.isDark
    }

    onWidthChanged: starterState.rebuild()
    onHeightChanged: starterState.rebuild()
    Component.onCompleted: starterState.setUp()

    ResponsiveSizing {
        id: sizing

        anchors.fill: parent

        Loader {
            objectName: "shellLoader"
            anchors.fill: parent
            sourceComponent: {
                switch (starterState.shell) {
                case AppStarterState.Material:
                    return materialShell;
                case AppStarterState.Ios:
                    return iosShell;
                case AppStarterState.Mac:
                    return macShell;
                default:
                    return noShell;
                }
            }
            onLoaded: SystemBars.applyAppStyle()
        }
    }

    Component {
        id: materialShell

        // The Material app root: the app's light and dark themes, switched by the starter's state.
        Page {
            objectName: "MaterialAppRoot"
            title: starter.title
            padding: 0
            Material.theme: starterState.isDark ? Material.Dark : Material.Light
            Material.background: CurrentTheme.material.pageBackgroundColor
            Material.foreground: CurrentTheme.material.colorScheme.onBackground
            Material.primary: CurrentTheme.material.primaryColor
            Material.accent: CurrentTheme.material.focusColor

            background: Rectangle {
                color: CurrentTheme.material.pageBackgroundColor

                Behavior on color {
                    ColorAnimation {
                        duration: starterState.themeChangeDuration
                    }
                }
            }

            AndroidApp {
                anchors.fill: parent
                useLightMode: starterState.useLightMode
                handleBrightnessChange: useLight => starterState.handleBrightnessChange(useLight)
            }
        }
    }

    Component {
        id: iosShell

        Page {
            objectName: "IosAppRoot"
            title: starter.title
            padding: 0
            Material.theme: SystemBrightness.isDark ? Material.Dark : Material.Light

            IosApp {
                anchors.fill: parent
            }
        }
    }

    Component {
        id: macShell

        Page {
            objectName: "MacAppRoot"
            title: starter.title
            padding: 0
            Material.theme: SystemBrightness.isDark ? Material.Dark : Material.Light

            // Created once with the shell; its mode follows the system and never changes.
            MacAppTheme {
                id: macAppTheme
            }

            MacApp {
                anchors.fill: parent
            }
        }
    }

    Component {
        id: noShell

        Item {
            BusyIndicator {
                objectName: "noShellIndicator"
                anchors.centerIn: parent
                running: true
            }
        }
    }
}
