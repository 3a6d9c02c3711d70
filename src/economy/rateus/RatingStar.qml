import QtQuick
import Brimlow.Kit

// One star of a rating. As a hint the stars swell one after another, twice.
Pressable {
    id: star

    property bool chosen: false
    property bool hinting: false
    property int place: 0

    implicitWidth: 72
    implicitHeight: 72

    contentItem: Icon {
        id: icon

        name: star.chosen ? "star-fill" : "star"
        color: star.chosen ? Theme.gold : Theme.mutedInk
        size: 54

        SequentialAnimation {
            running: star.hinting
            loops: 2

            onStopped: icon.scale = 1

            PauseAnimation { duration: 400 + 90 * star.place }
            NumberAnimation { target: icon; property: "scale"; to: 1.2; duration: Theme.quick }
            NumberAnimation { target: icon; property: "scale"; to: 1; duration: Theme.ease }
            PauseAnimation { duration: 900 - 90 * star.place }
        }
    }
}
