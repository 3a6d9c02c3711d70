import QtQuick
import Brimlow.Lobby

// One stitch, and then a row of them.
TutorPage {
    id: page

    readonly property real column: 1 + 6 * between(0.45, 0.9)

    touchHint: qsTr("Tap a cell, or slide along a row")
    mouseHint: qsTr("Click, or drag with the left button")

    DemoCloth {
        id: cloth

        chosen: 1

        function threadAt(column: int, row: int, number: int): int {
            const tapped = row === 1 && column === 2 && page.time > 0.14;
            const swept = row === 3 && number === 1 && page.time > 0.42 && column < page.column + 0.5;
            return tapped || swept ? 1 : 0;
        }
    }
    DemoPalette { cloth: cloth }
    DemoHand {
        tip: along(cloth.centreOf(2, 1), cloth.centreOf(page.column, 3), page.between(0.26, 0.4))
        pressing: (page.time > 0.1 && page.time < 0.22) || (page.time > 0.41 && page.time < 0.95)
    }
}
