import QtQuick
import Brimlow.Game
import Brimlow.Kit

// The shield, the cleaner and the bomb, side by side.
BoosterController {
    id: bar

    // Where a new shield flies from.
    readonly property alias shieldButton: shield

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    boosterButtons: [shield, cleaner, bomb]

    Row {
        id: row

        BoosterButton {
            id: shield

            objectName: "shieldBooster"
            boosterType: BoosterType.ColorProtection
            text: qsTr("Shield this colour from mistakes")

            onClicked: bar.SelectBooster(shield)
        }
        BoosterButton {
            id: cleaner

            objectName: "cleanerBooster"
            boosterType: BoosterType.Cleaners
            text: qsTr("Clear all mistakes")

            onClicked: bar.SelectBooster(cleaner)
        }
        BoosterButton {
            id: bomb

            objectName: "bombBooster"
            boosterType: BoosterType.Bombs
            disableBtn: false
            text: qsTr("Stitch a whole area")

            onClicked: bar.SelectBooster(bomb)
        }
    }
    // Over the foot of the board, where it takes no room from the others.
    IconButton {
        objectName: "cheatBooster"
        y: -height - Theme.gap
        visible: bar.cheatShown
        iconName: "magic"
        text: "Cheat"

        onClicked: bar.SelectBooster(cheat)

        BoosterItem { id: cheat; boosterType: BoosterType.Cheat }
    }
}
