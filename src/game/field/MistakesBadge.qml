import QtQuick
import Brimlow.Kit

// The number of mistakes, with the mark that they wear on the board.
Pressable {
    id: badge

    required property int count

    objectName: "mistakesButton"
    visible: count > 0
    horizontalPadding: Theme.gap
    text: qsTr("Go to the last mistake")

    background: Item {
        Card {
            anchors.fill: parent
            anchors.margins: 4
            radius: Math.min(height / 2, Theme.radius * 1.5)
        }
    }
    contentItem: Row {
        spacing: Theme.smallGap

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "exclamation-circle-fill"
            color: Theme.reward
        }
        Label {
            id: txtMistakes

            objectName: "mistakesCount"
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 1
            text: badge.count
            color: Theme.reward
        }
    }
}
