pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Kit
import Brimlow.Platform

// An embroidery hoop in which a creative's motif is stitched as `progress` goes from 0 to 1.
Rectangle {
    id: hoop

    required property HouseCreative creative
    property real progress: 1

    readonly property string cells: creative.rows.join("")
    readonly property int columns: creative.rows[0].length
    readonly property real cellSize: Math.floor(width * 0.62 / columns)
    readonly property int stitched: Math.ceil(progress * cells.length)

    height: width
    radius: width / 2
    color: Theme.background
    border.color: Qt.darker(Theme.gold, 1.25)
    border.width: width * 0.045

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 0.7
        z: -1
        width: hoop.width * 0.16
        height: hoop.width * 0.07
        radius: height / 3
        color: Theme.gold
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: hoop.border.width * 0.55
        radius: width / 2
        color: "transparent"
        border.color: Theme.gold
        border.width: hoop.border.width * 0.6
    }
    Grid {
        anchors.centerIn: parent
        columns: hoop.columns

        Repeater {
            model: hoop.cells.length

            Item {
                id: cell

                required property int index
                readonly property color thread: hoop.creative.threads[hoop.cells[index]] ?? "transparent"

                width: hoop.cellSize
                height: hoop.cellSize

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    visible: cell.thread.a > 0
                    radius: 2
                    color: Qt.alpha(cell.thread, 0.16)
                }
                Repeater {
                    model: cell.thread.a > 0 ? 2 : 0

                    Rectangle {
                        required property int index

                        anchors.centerIn: parent
                        visible: cell.index < hoop.stitched
                        width: hoop.cellSize * 1.25
                        height: hoop.cellSize * 0.36
                        radius: height / 2
                        rotation: index === 0 ? 45 : -45
                        antialiasing: true
                        color: index === 0 ? Qt.darker(cell.thread, 1.2) : cell.thread
                    }
                }
            }
        }
    }
}
