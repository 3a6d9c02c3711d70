pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Kit

// A scrap of a board with a heart on it, for the tutorial's scenes.
Item {
    id: cloth

    readonly property var picture: ["322222223", "221121122", "211111112", "211111112", "221111122", "222111222", "322212223"]
    readonly property var threads: [Theme.reward, Qt.lighter(Theme.action, 1.45), Theme.gold]
    readonly property int columns: 9
    readonly property real cell: 34
    // The number of the chosen thread, or 0.
    property int chosen: 0

    // The number of the thread in a cell, or 0. A scene overrides it.
    function threadAt(column: int, row: int, number: int): int {
        return 0;
    }

    // A cell's centre in the parent.
    function centreOf(column: real, row: real): point {
        return Qt.point(x + (column + 0.5) * cell, y + (row + 0.5) * cell);
    }

    component Strand: Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.22
        height: parent.width * 0.42
        radius: height / 2
        antialiasing: true
        border.color: Qt.darker(color, 1.18)
    }

    x: (parent.width - width) / 2
    y: Theme.gap + 2
    width: columns * cell
    height: picture.length * cell

    Card { anchors.fill: parent; anchors.margins: -4; radius: 6 }
    Repeater {
        model: cloth.columns * cloth.picture.length

        Rectangle {
            id: square

            required property int index
            readonly property int column: index % cloth.columns
            readonly property int row: Math.floor(index / cloth.columns)
            readonly property int number: Number(cloth.picture[row][column])
            readonly property int thread: cloth.threadAt(column, row, number)
            readonly property bool wrong: thread !== 0 && thread !== number
            readonly property color threadColor: cloth.threads[(thread || number) - 1]

            x: column * cloth.cell
            y: row * cloth.cell
            width: cloth.cell
            height: cloth.cell
            color: thread && !wrong ? Qt.alpha(threadColor, 0.35) : number === cloth.chosen ? Theme.chosenCell : Theme.surface
            border.color: Theme.sunken

            Label {
                anchors.centerIn: parent
                visible: !square.thread
                text: square.number
                color: square.number === cloth.chosen ? Theme.ink : Theme.mutedInk
                font.pixelSize: Theme.captionSize
            }
            Item {
                anchors.fill: parent
                visible: square.thread !== 0
                opacity: square.wrong ? 0.55 : 1

                Strand { rotation: 45; color: Qt.darker(square.threadColor, 1.1) }
                Strand { rotation: -45; color: square.threadColor }
            }
            Label { anchors.centerIn: parent; visible: square.wrong; text: "!"; font.pixelSize: Theme.headingSize }
        }
    }
}
