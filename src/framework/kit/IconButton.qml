import QtQuick
import Brimlow.Kit

// A round button that shows only an icon. Its text is its accessible name.
Pressable {
    id: button

    property string iconName
    // Without its disc, for use on a card.
    property bool flat: false
    // Filled with the action colour, for a mode that is on.
    property bool highlighted: false

    background: Item {
        Card {
            anchors.fill: parent
            anchors.margins: 4
            visible: !button.flat || button.highlighted
            radius: Math.min(height / 2, Theme.radius * 1.5)
            color: button.highlighted ? Theme.action : Theme.surface
        }
    }
    contentItem: Icon {
        name: button.iconName
        color: button.highlighted ? Theme.inkOnFill : Theme.action
        size: 24
        opacity: button.enabled ? 1 : 0.4
    }
}
