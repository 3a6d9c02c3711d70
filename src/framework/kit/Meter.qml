import QtQuick
import Brimlow.Kit

// A bar that is filled from 0 to 1.
Rectangle {
    id: meter

    property real value: 0
    property color fillColor: Theme.action

    implicitWidth: 200
    implicitHeight: 12
    radius: height / 2
    color: Theme.outline
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: meter.value > 0 ? Math.max(height, meter.width * Math.min(meter.value, 1)) : 0
        height: meter.height
        radius: meter.radius
        color: meter.fillColor
    }
}
