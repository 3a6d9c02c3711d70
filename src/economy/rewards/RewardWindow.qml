import QtQuick
import Brimlow.Economy

// The reward window.
RewardWindowView {
    id: view

    objectName: "RewardWindow"
    anchors.fill: parent
    rewardAnimator: scene
    titleText: qsTr("Your reward")

    ClaimScene { id: scene; presenter: view; title: view.titleText }
}
