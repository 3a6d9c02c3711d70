import QtQuick
import Brimlow.Kit

// A rounded surface with a soft shadow: three rims, each wider, lower and fainter than the one within. Only
// the rims are drawn, since the card hides the rest and filling it is slow without a GPU. They are spelt out
// rather than repeated, as there are many cards on a screen and each made their bindings anew.
Item {
    id: card

    property color color: Theme.surface
    property real radius: Theme.radius

    Rectangle {
        x: -0.5
        y: 2
        width: card.width + 1
        height: card.height + 1
        radius: card.radius + 0.5
        color: "transparent"
        border.color: Theme.shadowRim
        border.width: 5.5
    }
    Rectangle {
        x: -2
        y: 1
        width: card.width + 4
        height: card.height + 4
        radius: card.radius + 2
        color: "transparent"
        border.color: Theme.shadowMiddleRim
        border.width: 7
    }
    Rectangle {
        x: -3.5
        y: 0
        width: card.width + 7
        height: card.height + 7
        radius: card.radius + 3.5
        color: "transparent"
        border.color: Theme.shadowOuterRim
        border.width: 8.5
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.color
    }
}
