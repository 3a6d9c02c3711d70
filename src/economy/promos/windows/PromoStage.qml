import QtQuick
import Brimlow.Kit

// The tinted panel, with rays, on which a promotion shows its picture.
Rectangle {
    implicitHeight: 210
    radius: Theme.radius
    color: Theme.actionTint

    Art { anchors.centerIn: parent; name: "rays"; size: parent.height }
}
