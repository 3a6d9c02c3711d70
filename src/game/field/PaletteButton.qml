import QtQuick
import Brimlow.Game
import Brimlow.Kit

// A ball of thread with its number; without a number, the button that unpicks stitches.
PaletteColor {
    id: view

    readonly property bool isThread: number > 0
    property real lift: selected ? 1 : 0
    property real finished: done ? 1 : 0

    objectName: isThread ? `color${number}` : "noColor"
    implicitWidth: 68
    implicitHeight: 72
    z: shieldScale > 1 ? 1 : 0

    Behavior on lift {
        enabled: !view.instant
        NumberAnimation { duration: Theme.ease; easing.type: Easing.OutBack }
    }
    Behavior on finished {
        enabled: !view.instant
        NumberAnimation { duration: Theme.ease; easing.type: Easing.OutBack }
    }

    Pressable {
        anchors.fill: parent
        text: view.isThread ? qsTr("Colour %1").arg(view.number) : qsTr("Unpick stitches")
        Accessible.checked: view.selected

        onClicked: view.OnClick()

        Rectangle {
            anchors.centerIn: parent
            width: 56 + 12 * view.lift
            height: width
            radius: width / 2
            visible: view.lift > 0
            opacity: view.lift
            color: "transparent"
            border.color: Theme.action
            border.width: 3.5
        }
        Rectangle {
            id: backgroundIcon

            anchors.centerIn: parent
            width: 56
            height: width
            radius: width / 2
            scale: 1 - 0.18 * view.finished
            color: view.isThread ? view.color : Theme.sunken

            Art { visible: view.isThread; name: "thread-ball"; size: parent.width }
            Icon { anchors.centerIn: parent; visible: !view.isThread; name: "eraser-fill" }
        }
        Rectangle {
            id: backgroundLetter

            anchors.centerIn: parent
            width: 31
            height: width
            radius: width / 2
            visible: view.isThread
            color: view.done ? Theme.action : Qt.alpha(Theme.surface, view.selected ? 1 : 0.92)

            Label {
                id: numberIcon

                anchors.centerIn: parent
                anchors.verticalCenterOffset: 1
                visible: !view.done
                text: view.number
                color: view.selected ? Qt.darker(Theme.ink, 2) : Theme.ink
                font.pixelSize: view.number < 10 ? Theme.bodySize : Theme.captionSize + 2
            }
            Icon {
                objectName: "doneMark"
                anchors.centerIn: parent
                visible: view.done
                scale: view.finished
                name: "check-lg"
                color: Theme.inkOnFill
                size: 22
            }
        }
    }
    Art {
        id: shieldIcon

        objectName: "shieldMark"
        x: parent.width - width + view.shieldOffset.x
        y: view.shieldOffset.y
        visible: view.shielded
        scale: view.shieldScale
        name: "shield"
        size: 30
    }
}
