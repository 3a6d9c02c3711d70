import QtQuick
import Brimlow.Economy
import Brimlow.Kit

// A reward in large: its picture beside its amount.
RewardView {
    id: line

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    visible: active
    addPlus: true

    Row {
        id: row

        spacing: Theme.gap

        RewardIcon { id: icon; rewardId: line.rewardId; coinsArt: "coins-pile"; size: 140 }
        Label {
            objectName: "amount"
            height: icon.height
            text: line.amountText
            color: Theme.reward
            font.pixelSize: Theme.displaySize * 1.3
        }
    }
}
