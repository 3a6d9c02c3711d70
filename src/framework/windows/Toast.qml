import QtQuick
import Brimlow.Engine
import Brimlow.Kit

// A short message that floats over the foot of the screen and takes no input.
Card {
    id: toast

    property string text
    property bool shown: false
    // Where it stands, clear of the controls.
    property real standsAt
    readonly property real screenWidth: Stage.screenSize.width / Stage.canvasScale

    objectName: "toast"
    x: Math.round((screenWidth - width) / 2)
    y: Math.round(standsAt + Theme.gap * (1 - opacity))
    width: Math.min(Math.ceil(infoText.implicitWidth) + 2 * Theme.largeGap, screenWidth - 2 * Theme.largeGap)
    height: infoText.height + 2 * Theme.gap
    radius: Math.min(height / 2, Theme.radius * 1.3)
    color: Theme.ink
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Accessible.role: Accessible.AlertMessage
    Accessible.name: infoText.text

    Behavior on opacity {
        NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic }
    }

    Label {
        id: infoText

        objectName: "infoText"
        anchors.centerIn: parent
        width: toast.width - 2 * Theme.largeGap
        text: qsTranslate("Terms", toast.text)
        color: Theme.surface
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 5
        elide: Text.ElideRight
    }
}
