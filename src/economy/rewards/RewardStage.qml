import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit

// A reward on a tinted panel with rays. It pops up when the panel appears.
PromoStage {
    id: stage

    property alias rewardId: line.rewardId
    property alias amount: line.amount

    Layout.fillWidth: true
    color: Theme.rewardTint

    RewardLine {
        id: line

        anchors.centerIn: parent

        NumberAnimation on scale { running: stage.visible; from: 0.4; to: 1; duration: 520; easing.type: Easing.OutBack }
    }
}
