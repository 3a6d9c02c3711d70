pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Kit

// Snippets of thread that burst from the middle and fall, once.
Item {
    id: confetti

    property alias running: flight.running
    property real time
    readonly property var colors: [Theme.gold, Theme.reward, Theme.action, Theme.surface, Qt.lighter(Theme.action, 1.7)]

    visible: running

    NumberAnimation on time { id: flight; running: false; from: 0; to: 1; duration: 2600 }

    Repeater {
        model: 70

        Rectangle {
            required property int index
            // The golden angle spreads the pieces evenly without a pattern that the eye can see.
            readonly property real angle: index * 2.39996
            readonly property real reach: (120 + index * 37 % 260) * (1 - Math.pow(1 - confetti.time, 5))

            x: confetti.width / 2 + Math.cos(angle) * reach
            y: confetti.height * 0.4 + Math.sin(angle) * reach + (300 + index % 7 * 50) * confetti.time * confetti.time
            width: 12 + index % 4 * 4
            height: 7
            radius: 3.5
            antialiasing: true
            color: confetti.colors[index % confetti.colors.length]
            rotation: index * 47 + confetti.time * (index % 2 ? 620 : -480)
            opacity: Math.min(1, 4 * (1 - confetti.time))
        }
    }
}
