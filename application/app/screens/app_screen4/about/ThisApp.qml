pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Zelvano

// The About page: the app's logo, name, identifier, version and notice, and a link to its developer. On
// Material looks a page with the details in a card; on Apple looks the details straight on the window.
Page {
    id: page

    objectName: "ThisApp"
    padding: 0
    background: Rectangle {
        color: CurrentTheme.pageBackgroundColor
    }

    Loader {
        width: page.width
        focus: true
        sourceComponent: AboutPageStyle.usesMaterialPage ? materialLayout : appleLayout
    }

    Component {
        id: materialLayout

        Column {
            objectName: "aboutMaterialLayout"

            Item {
                width: 1
                height: AboutPageStyle.topGap
            }
            Leading {
                focus: true
            }
            Item {
                objectName: "spaceAboveDetails"
                width: 1
                height: page.Window.height * AboutPageStyle.spaceRatio
            }
            ItemContainerCard {
                width: page.width

                Item {
                    width: 1
                    height: AboutPageStyle.cardTopGap
                }
                AboutDetails {
                    width: page.width - 2 * (DesignElements.cardMargin + DesignElements.cardPadding)
                }
            }
        }
    }

    Component {
        id: appleLayout

        Column {
            objectName: "aboutAppleLayout"

            MaterialCard {
                width: page.width

                Item {
                    width: 1
                    height: AboutPageStyle.topGap
                }
                Leading {
                    focus: true
                }
                Item {
                    objectName: "spaceAboveDetails"
                    width: 1
                    height: page.Window.height * AboutPageStyle.spaceRatio
                }
            }
            AboutDetails {
                width: page.width
            }
        }
    }
}
