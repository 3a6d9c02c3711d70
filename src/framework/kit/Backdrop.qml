import QtQuick
import Brimlow.Kit

// The linen that every screen lies on.
Rectangle {
    anchors.fill: parent
    color: Theme.background

    Image {
        anchors.fill: parent
        source: "qrc:/assets/pictures/weave.svg"
        fillMode: Image.Tile
    }
}
