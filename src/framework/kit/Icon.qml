import QtQuick
import Brimlow.Engine
import Brimlow.Kit

// One of the icon package's icons, by name, in one colour.
Item {
    id: icon

    property string name
    property color color: Theme.ink
    property real size: 26

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        sourceSize.width: Math.ceil(icon.size * Stage.canvasScale)
        sourceSize.height: Math.ceil(icon.size * Stage.canvasScale)
        source: icon.name ? `image://icon/${icon.name}/${icon.color.toString().slice(1)}` : ""
    }
}
