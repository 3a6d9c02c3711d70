import QtQuick
import Brimlow.Framework
import Brimlow.Game
import Brimlow.Kit
import Brimlow.Lobby

// The lobby, and in its place the game field and the completion screen.
MenuController {
    anchors.fill: parent

    // The first child, in which the controller opens its windows.
    Item {
        anchors.fill: parent

        TargetFrameRate { targetFrameRate: 60 }
        ClassicObjectPool {}
        InputView {}
        Backdrop {}
        MenuView {
            anchors.fill: parent
            lobby: tabs

            Lobby { id: tabs }
        }
    }

    PatternTexture {}
    // Behind the lobby's title, where no control takes the press.
    CheatActivator { id: cheats; objectName: "cheatActivator"; z: -1; width: 240; height: 78; listOfGO: [overlay] }
    DebugOverlay { id: overlay; cheats: cheats }
}
