import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit

// One day of the daily bonus. The seventh takes two places.
DailyReward {
    id: tile

    readonly property bool grand: day === 7

    objectName: `day${day}`
    implicitHeight: 140
    Layout.fillWidth: true
    Layout.preferredWidth: grand ? 2 : 1
    Layout.columnSpan: grand ? 2 : 1

    Pressable {
        id: btn

        anchors.fill: parent
        enabled: tile.available
        text: tile.daysText

        onClicked: tile.clicked()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius * 0.75
            color: tile.available ? Theme.rewardTint : tile.given ? Theme.actionTint : Theme.background
            border.width: tile.available || tile.grand && !tile.given ? 3 : 0
            border.color: tile.available ? Theme.reward : Theme.gold
        }
        Label {
            id: daysTxt

            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            text: tile.daysText
            color: tile.available ? Theme.ink : Theme.mutedInk
            font.pixelSize: Theme.captionSize
        }
        Art { anchors.centerIn: parent; visible: tile.available || tile.grand && !tile.given; name: "rays"; size: 104 }
        RewardIcon {
            id: icon

            anchors.centerIn: parent
            rewardId: tile.rewardId
            coinsArt: tile.grand ? "chest" : tile.day > 4 ? "coins-pile" : tile.day > 2 ? "coins-few" : "coin"
            size: tile.grand ? 76 : tile.day > 2 ? 64 : 52
            opacity: tile.given ? 0.3 : 1
        }
        Icon { anchors.centerIn: parent; visible: tile.given; name: "check-circle-fill"; color: Theme.action; size: 36 }
        Label {
            id: amountTxt

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 9 }
            text: tile.amount
            color: tile.given ? Theme.mutedInk : Theme.ink
        }
        Badge { id: adsGO; anchors { right: parent.right; rightMargin: -6 } y: -14; visible: tile.adReady; text: "×2" }
    }
}
