import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit

// A chest of coins for a new player.
WelcomeBonusView {
    id: view

    objectName: "WelcomeBonus"
    animator: flight

    AnimationEnd { id: flight; normalizedTime: scene.farewell }
    RewardScene {
        id: scene

        title: qsTr("Welcome to Brimlow!")
        message: qsTr("Here is something to start your collection.")
        rewardText: view.bonusText
        coinsArt: "chest"
        claimed: view.collecting

        PushButton {
            objectName: "doubleBonusBtn"
            Layout.fillWidth: true
            visible: view.canDouble
            kind: PushButton.Reward
            iconName: "play-circle-fill"
            text: qsTr("Watch a video, collect double")

            onClicked: view.CollectBonus(true)
        }
        PushButton {
            objectName: "collectButton"
            Layout.fillWidth: true
            text: qsTr("Collect")

            onClicked: view.CollectBonus(false)
        }
    }
}
