import QtQuick
import Brimlow.Kit
import Brimlow.Lobby

// The picture is finished and the coins arrive.
TutorPage {
    id: page

    touchHint: qsTr("Stop any time: your stitches are saved when you leave")

    DemoCloth {
        function threadAt(column: int, row: int, number: int): int {
            return column + row < 15 * page.between(0, 0.5) ? number : 0;
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 264
        spacing: Theme.smallGap
        scale: page.between(0.5, 0.65)

        Art { name: "trophy"; size: 82 }
        Art { name: "coins-few"; size: 82 }
    }
}
