import QtQuick
import Brimlow.Kit

// Turns while something is awaited, and only while it is visible.
Icon {
    id: mark

    name: "arrow-repeat"
    color: Theme.action
    size: 36

    RotationAnimation on rotation {
        running: mark.visible
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
    }
}
