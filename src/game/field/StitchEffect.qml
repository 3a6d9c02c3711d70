pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Framework
import Brimlow.Game

// Two strands that are pulled across a cell one after the other and settle, or that come loose and lift off.
DrawEffect {
    id: effect

    property bool draws: true
    property real time: 1

    function phase(from: real, to: real): real {
        return Math.min(Math.max((time - from) / (to - from), 0), 1)
    }

    objectName: "StitchEffect"
    width: 64
    height: 64
    opacity: 1 - phase(draws ? 0.65 : 0.2, 1)
    animationEnd: end

    onTriggered: draw => {
        draws = draw
        time = 0
        playing.restart()
    }

    NumberAnimation { id: playing; target: effect; property: "time"; from: 0; to: 1; duration: 380 }
    AnimationEnd { id: end; normalizedTime: effect.time }

    Strand { id: stitchImage1; rotation: 45; pulled: effect.phase(0, 0.3) }
    Strand { id: stitchImage2; rotation: -45; pulled: effect.phase(0.2, 0.5) }

    component Strand: Item {
        id: strand

        property real pulled

        anchors.centerIn: parent
        width: 82
        height: 25
        scale: effect.draws ? 1.35 - 0.35 * effect.phase(0.3, 0.9) : 1 + 0.6 * effect.time

        Rectangle {
            width: strand.width * (effect.draws ? strand.pulled : 1)
            height: strand.height
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.darker(effect.color, 1.1) }
                GradientStop { position: 0.35; color: Qt.lighter(effect.color, 1.15) }
                GradientStop { position: 1; color: Qt.darker(effect.color, 1.4) }
            }
        }
    }
}
