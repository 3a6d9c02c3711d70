pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Kit

// A rounded surface with a soft shadow.
Item {
    id: card

    property color color: Theme.surface
    property real radius: Theme.radius

    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property real spread: 0.5 + 1.5 * index

            x: -spread
            y: 2.5 - spread + index * 0.5
            width: card.width + 2 * spread
            height: card.height + 2 * spread
            radius: card.radius + spread
            // Only the rim, since the card hides the rest and filling it is slow without a GPU.
            color: "transparent"
            border.color: Qt.alpha(Theme.shadow, 0.05 - 0.012 * index)
            border.width: spread + 5
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.color
    }
}
