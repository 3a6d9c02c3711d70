import QtQuick
import Brimlow.Kit

// The cloth that every screen lies on.
Rectangle {
    anchors.fill: parent
    color: Theme.background

    Image {
        anchors.fill: parent
        source: `qrc:/assets/pictures/${Theme.look.cloth}.svg`
        fillMode: Image.Tile
    }
}
