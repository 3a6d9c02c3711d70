import QtQuick
import Brimlow.Lobby

// Two fingers zoom in, and then move the board.
TutorPage {
    id: page

    readonly property real zoom: 0.7 + 0.8 * between(0.1, 0.45)
    readonly property real shift: 50 * between(0.55, 0.9)

    touchHint: qsTr("Pinch to zoom, move with two fingers")
    mouseHint: qsTr("Wheel to zoom, right button to move")

    Item {
        anchors.fill: parent
        anchors.margins: 10
        clip: true

        DemoCloth {
            x: (parent.width - width) / 2 + page.shift
            y: (parent.height - height) / 2
            scale: page.zoom
            chosen: 1

            function threadAt(column: int, row: int, number: int): int {
                return number === 1 && row === 3 ? 1 : 0;
            }
        }
    }
    DemoHand {
        tip: Qt.point(200 + page.shift - 46 * page.zoom, 190)
        pressing: page.time > 0.05
        mirrored: true
    }
    DemoHand { tip: Qt.point(200 + page.shift + 46 * page.zoom, 190); pressing: page.time > 0.05 }
}
