import QtQuick
import Brimlow.Economy

// The reward panel.
RewardAnimation {
    id: view

    objectName: "AdsRewadr"
    anchors.fill: parent
    rewardAnimator: scene

    ClaimScene { id: scene; presenter: view }
}
