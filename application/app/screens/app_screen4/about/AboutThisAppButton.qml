import QtQuick
import Zelvano

// The Company screen's button that opens the About page on the nearest page stack.
MaterialCard {
    id: aboutButton

    objectName: "AboutThisAppButton"

    MenuButtonIntLink {
        id: link

        objectName: "aboutLink"
        name: qsTrId("thisApp")
        onTap: {
            const stack = Navigator.nearestStack(aboutButton);
            if (stack)
                stack.push(aboutPage);
        }

        StyledText {
            objectName: "aboutLabel"
            Accessible.ignored: true // the link carries the name
            padding: Look.layout.aboutLabelMargin
            text: qsTrId("thisApp")
            contentText: Look.text.aboutLabel
            wrapMode: Text.NoWrap
        }
    }

    Component {
        id: aboutPage

        ThisApp {}
    }
}
