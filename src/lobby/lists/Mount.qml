import QtQuick
import Brimlow.Kit

// Holds a picture on a card. Its rim is drawn over the picture's edge, which rounds the corners.
Item {
    id: mount

    default property alias picture: opening.data
    readonly property real rim: 7
    // How far in the picture's opening begins, on each side.
    readonly property real inset: rim - 0.5
    property color paper: Theme.sunken

    // Not the default property, which belongs to whoever uses the mount.
    children: [
        Rectangle {
            id: opening

            anchors.fill: parent
            anchors.margins: mount.inset
            color: mount.paper
        },
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.surface
            border.width: mount.rim
        }
    ]
}
