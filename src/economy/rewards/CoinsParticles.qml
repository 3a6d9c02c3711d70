pragma ComponentBehavior: Bound

import QtQuick
import Brimlow.Economy

// Coins, or boosters, that burst from this point and fly to `goal`. The first lands after 0.6 s.
Item {
    id: particles

    property alias running: flight.running
    property string rewardId: "Coins"
    property point goal
    // In seconds.
    property real time

    visible: running

    NumberAnimation on time { id: flight; running: false; from: 0; to: 1.2; duration: 1200 }
    Repeater {
        model: particles.rewardId === "Coins" ? 18 : 6

        RewardIcon {
            required property int index
            readonly property real progress: Math.max(0, Math.min(1, (particles.time - index * 0.03) / 0.6))
            readonly property real angle: index * 2.39996
            readonly property real swing: (110 + index * 53 % 90) * Math.sin(Math.PI * Math.sqrt(progress))
            readonly property real pull: Math.pow(progress, 3)

            x: Math.cos(angle) * swing + particles.goal.x * pull - size / 2
            y: Math.sin(angle) * swing + particles.goal.y * pull - size / 2
            visible: progress > 0 && progress < 1
            rewardId: particles.rewardId
            size: 60
            scale: 1 - 0.4 * pull
            rotation: (index % 2 ? 200 : -200) * progress
        }
    }
}
