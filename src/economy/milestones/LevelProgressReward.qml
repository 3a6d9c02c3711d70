import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Engine
import Brimlow.Game
import Brimlow.Kit

// The gift for another fifth of the picture.
LevelProgressRewardPopup {
    id: view

    objectName: "LevelProgressReward"

    WindowFrame {
        artName: "gift-open"
        title: view.titleCountText
        closable: false

        RewardStage { rewardId: view.rewardId; amount: view.rewardCount }
        PushButton {
            objectName: "watchButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.smallGap
            kind: PushButton.Reward
            iconName: "play-circle-fill"
            text: view.adButtonCountText

            onClicked: view.GetRewardAdsClick()
        }
        // It keeps the button's place, so that nothing moves under the finger when that appears.
        Item {
            Layout.fillWidth: true
            implicitHeight: cancelButton.implicitHeight

            Label {
                anchors.fill: parent
                visible: !view.canCancel
                text: qsTr("A gift for your fine work")
                color: Theme.mutedInk
                horizontalAlignment: Text.AlignHCenter
            }
            PushButton {
                id: cancelButton

                objectName: "cancelButton"
                anchors.fill: parent
                visible: view.canCancel
                kind: PushButton.Quiet
                text: qsTr("No thanks, just collect")

                onClicked: view.NoThanksClick()

                BackKeyHandler { onPressed: view.NoThanksClick() }
            }
        }
    }
    Confetti { anchors.fill: parent; Component.onCompleted: running = true }
}
