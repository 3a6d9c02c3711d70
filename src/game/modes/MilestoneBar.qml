pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Game
import Brimlow.Kit

// The look of a LevelProgressBar: a gift waits at each milestone, and a tick takes its place.
LevelProgressBar {
    id: view

    implicitHeight: Theme.touchTarget
    promoPrefabName: "MilestonesPromo"

    Pressable {
        objectName: "milestoneBar"
        anchors.fill: parent
        text: qsTr("Milestone gifts")

        onClicked: view.ShowPromo()

        Meter {
            id: bar

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 16
            value: view.fill

            Behavior on value {
                NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic }
            }
        }
        Repeater {
            model: view.milestones

            Rectangle {
                id: milestone

                required property int index
                readonly property bool reached: index < view.milestonesReached

                x: bar.width * (index + 1) / view.milestones - width / 2
                y: bar.y + (bar.height - height) / 2
                width: reached ? 26 : 38
                height: width
                radius: width / 2
                color: reached ? Theme.action : Theme.surface
                border.width: 2
                border.color: reached ? Theme.surface : Theme.outline

                Art { anchors.centerIn: parent; visible: !milestone.reached; name: "gift"; size: 27 }
                Icon {
                    anchors.centerIn: parent
                    visible: milestone.reached
                    name: "check-lg"
                    size: 16
                    color: Theme.inkOnFill
                }
            }
        }
    }
}
