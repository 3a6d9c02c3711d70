import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit

// The look of a RewardPresenter.
RewardScene {
    id: scene

    required property RewardPresenter presenter

    title: qsTr("Your reward")
    rewardText: presenter.coinsText
    rewardId: presenter.currency
    claimed: presenter.claimed

    PushButton {
        objectName: "claimButton"
        Layout.fillWidth: true
        kind: PushButton.Reward
        text: qsTr("Collect")

        onClicked: scene.presenter.Claim()
    }
}
