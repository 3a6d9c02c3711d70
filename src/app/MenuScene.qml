import QtQuick
import Brimlow.Framework
import Brimlow.Game
import Brimlow.Kit
import Brimlow.Lobby

// The lobby and the game field.
MenuController {
    anchors.fill: parent

    // The first child, in which the controller opens its windows.
    Item {
        anchors.fill: parent

        ClassicObjectPool {}
        Backdrop {}
    }

    PatternTexture {}
}
