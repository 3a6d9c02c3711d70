import QtQuick
import QtQuick.Templates as T
import Brimlow.Kit

// The base of everything that is pressed: it sinks under the finger, clicks, and is named by its text.
T.AbstractButton {
    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    scale: down ? 0.95 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text

    onClicked: Theme.controlPressed()

    Behavior on scale {
        NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic }
    }
}
