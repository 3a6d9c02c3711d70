import QtQuick
import Brimlow.Kit

// The look of a play mode's button: an icon over a word, filled while the mode is on.
Pressable {
    id: button

    property bool on
    property string iconName
    property string caption

    implicitWidth: 62
    implicitHeight: 68
    Accessible.checkable: true
    Accessible.checked: on

    Rectangle {
        id: pill

        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        width: 52
        height: 38
        radius: Math.min(height / 2, Theme.radius)
        color: button.on ? Theme.action : Theme.surface
        border.width: 1.5
        border.color: button.on ? Theme.action : Theme.outline

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }

        // One icon in each colour, crossfading as the pill's colour turns, so that neither is ever lost
        // against a half-turned pill.
        Icon {
            anchors.centerIn: parent
            name: button.iconName
            size: 21
            color: Theme.action
            opacity: button.on ? 0 : 1

            Behavior on opacity {
                NumberAnimation { duration: Theme.quick }
            }
        }
        Icon {
            anchors.centerIn: parent
            name: button.iconName
            size: 21
            color: Theme.inkOnFill
            opacity: button.on ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
    Label {
        anchors { top: pill.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        text: button.caption
        color: button.on ? Theme.action : Theme.mutedInk
        font.pixelSize: 14
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
