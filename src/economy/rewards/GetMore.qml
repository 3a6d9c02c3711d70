import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit

// Coins or boosters for one video.
GetMoreView {
    id: view

    objectName: "GetMore"
    boosterRewardsAmounts: [2, 3, 4]
    coinsRewardsAmounts: [50, 75, 100]

    WindowFrame {
        title: qsTranslate("Terms", view.title)
        closable: !view.waiting

        onCloseRequested: view.Close()

        RewardStage { rewardId: view.rewardId; amount: view.amount }
        Label {
            Layout.fillWidth: true
            text: qsTr("Yours for one short video.")
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            objectName: "watchButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.smallGap
            enabled: !view.waiting
            kind: PushButton.Reward
            iconName: "play-circle-fill"
            text: qsTr("Watch a video")

            onClicked: view.WatchAd()
        }
        PushButton {
            objectName: "laterButton"
            Layout.fillWidth: true
            enabled: !view.waiting
            kind: PushButton.Quiet
            text: qsTr("Maybe later")

            onClicked: view.Close()
        }
    }
}
