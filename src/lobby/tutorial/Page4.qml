import QtQuick
import Brimlow.Kit
import Brimlow.Lobby

// A wrong stitch, and the scissors that take it out.
TutorPage {
    id: page

    touchHint: qsTr("Tap the scissors to unpick mistakes")
    mouseHint: qsTr("Click the scissors to unpick mistakes")

    DemoCloth {
        id: cloth

        chosen: 1

        function threadAt(column: int, row: int, number: int): int {
            const mistake = row === 4 && column === 7 && page.time > 0.12 && page.time < 0.82;
            return mistake || (number === 1 && row <= 4) ? 1 : 0;
        }
    }
    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 274
        width: 66
        height: 66

        Art { anchors.centerIn: parent; name: "cleaner"; size: 54 }
    }
    DemoHand {
        tip: along(cloth.centreOf(7, 4), Qt.point(220, 296), page.between(0.25, 0.65))
        pressing: (page.time > 0.08 && page.time < 0.2) || (page.time > 0.76 && page.time < 0.9)
    }
}
