import QtQuick
import Brimlow.Kit

// A gilded frame with a white mount, to lie behind a picture.
Card {
    readonly property real thickness: 28

    radius: 10
    color: Qt.darker(Theme.gold, 1.3)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.gold, 1.25) }
            GradientStop { position: 1; color: Qt.darker(Theme.gold, 1.08) }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 12
        radius: 2
        color: Theme.surface
        border { color: Qt.darker(Theme.gold, 1.3); width: 2 }
    }
}
