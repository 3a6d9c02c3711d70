import QtQuick
import Brimlow.Kit
import Brimlow.Lobby

// The bomb stitches a whole patch.
TutorPage {
    id: page

    readonly property real reach: 3.3 * between(0.58, 0.85)

    touchHint: qsTr("Tap the bomb, then an empty cell")
    mouseHint: qsTr("Click the bomb, then an empty cell")

    DemoCloth {
        id: cloth

        function threadAt(column: int, row: int, number: int): int {
            return Math.hypot(column - 4, row - 3) < page.reach ? number : 0;
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 274
        spacing: Theme.gap

        Card {
            width: 66
            height: 66

            Art { anchors.centerIn: parent; name: "shield"; size: 54 }
        }
        Card {
            width: 66
            height: 66
            color: page.time > 0.14 ? Theme.actionTint : Theme.surface

            Art { anchors.centerIn: parent; name: "bomb"; size: 54 }
        }
    }
    DemoHand {
        tip: along(Qt.point(256, 296), cloth.centreOf(4, 3), page.between(0.26, 0.5))
        pressing: (page.time > 0.1 && page.time < 0.22) || (page.time > 0.54 && page.time < 0.66)
        opacity: 1 - page.between(0.72, 0.85)
    }
}
