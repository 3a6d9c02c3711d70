import QtQuick
import Brimlow.Engine

// One of the game's own square pictures in assets/pictures, by name.
Item {
    id: art

    property string name
    property real size: 64

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.centerIn: parent
        width: art.size
        height: art.size
        sourceSize.width: Math.ceil(art.size * Stage.canvasScale)
        sourceSize.height: Math.ceil(art.size * Stage.canvasScale)
        source: art.name ? `qrc:/assets/pictures/${art.name}.svg` : ""
    }
}
