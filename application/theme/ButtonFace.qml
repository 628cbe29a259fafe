import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Zelvano

// The face of every custom button of the app: a box in its fill colour with an optional border, which shows the
// press highlight of the theme in effect while it is pressed (the app's touch feedback; no ripple) and the focus
// ring while it has the keyboard focus. The content lies above the face.
T.AbstractButton {
    id: face

    property color fill: "transparent"
    property real radius: 0
    property real borderWidth: 0
    property color borderColor: "transparent"
    /// Space between the control's edge and the drawn box: a touch target larger than what is seen.
    property real faceMargin: 0
    /// How far the focus ring lies outside the drawn box's edge; negative draws it inside.
    property real focusRingOffset: Look.button.focusRingOffset
    /// A Material elevation: the box casts the shadow of that level (none at 0).
    property int elevation: 0

    // A link-like button is pressed with Return or Enter as in a browser, as well as with Space.
    Keys.onReturnPressed: face.clicked()
    Keys.onEnterPressed: face.clicked()
    // A screen reader's Press: Qt 6.4 reports it done over AT-SPI without clicking the button.
    Accessible.onPressAction: face.clicked()

    background: Rectangle {
        objectName: "buttonFace"
        x: face.faceMargin
        y: face.faceMargin
        width: face.width - 2 * face.faceMargin
        height: face.height - 2 * face.faceMargin
        radius: face.radius
        color: face.down ? Look.button.pressedFill(face.fill) : face.fill
        border.width: face.borderWidth
        border.color: face.borderColor

        // The shadow of the elevation, cast by a box of the face's shape below the face: a renderer that draws no
        // effects (Qt's software one) leaves out the shadow but still draws the face.
        Rectangle {
            objectName: "buttonShadow"
            z: -1
            anchors.fill: parent
            visible: face.elevation > 0
            radius: face.radius
            color: face.fill
            layer.enabled: visible
            layer.effect: ElevationEffect {
                elevation: face.elevation // qmllint disable unqualified
            }
        }
    }

    // Around the box that is seen, not the larger touch target.
    FocusRing {
        control: face
        offset: face.focusRingOffset - face.faceMargin
    }
}
