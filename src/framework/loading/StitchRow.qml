pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Kit

// A hem of cross stitches in the game's threads, as many as fit the span.
Row {
    id: row

    required property real span
    readonly property int stitchSize: 18
    readonly property int count: 2 * Math.floor((span - 2 * Theme.largeGap) / (stitchSize + spacing) / 2) - 1
    readonly property list<color> threads: [Theme.reward, Theme.action, Theme.gold, Theme.action]

    // One of the two arms of a stitch.
    component Arm: Rectangle {
        anchors.centerIn: parent
        width: row.stitchSize * 1.25
        height: 5
        radius: height / 2
        antialiasing: true
    }

    spacing: Theme.smallGap

    Repeater {
        model: Math.max(row.count, 0)

        Item {
            id: stitch

            required property int index
            readonly property color thread: row.threads[Math.abs(index - (row.count - 1) / 2) % row.threads.length]

            width: row.stitchSize
            height: row.stitchSize

            Arm { rotation: -45; color: Qt.darker(stitch.thread, 1.15) }
            Arm { rotation: 45; color: stitch.thread }
        }
    }
}
