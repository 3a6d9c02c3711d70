import QtQuick
import Brimlow.Kit

// A hand whose fingertip is at `tip`, with a ring while it presses.
Item {
    id: hand

    property point tip
    property bool pressing: false
    property bool mirrored: false

    // The point that far along the way between two others.
    function along(from: point, to: point, part: real): point {
        return Qt.point(from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part);
    }

    x: tip.x
    y: tip.y

    Rectangle {
        anchors.centerIn: parent
        width: 44
        height: 44
        radius: 22
        color: Qt.alpha(Theme.surface, 0.45)
        border { color: Theme.ink; width: 2 }
        scale: hand.pressing ? 1 : 0

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
    Item {
        rotation: hand.mirrored ? 40 : -40
        scale: hand.pressing ? 0.92 : 1

        Art {
            x: hand.mirrored ? 32 : -32
            y: -4
            name: "hand"
            size: 76
            transform: Scale { xScale: hand.mirrored ? -1 : 1 }
        }
    }
}
