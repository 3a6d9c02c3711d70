import QtQuick
import Brimlow.Kit

// What a list shows while it has nothing to list.
Column {
    id: empty

    property string artName: "basket"
    property string text

    width: 360
    spacing: Theme.gap

    Art { anchors.horizontalCenter: parent.horizontalCenter; name: empty.artName; size: 140 }
    Label { width: parent.width; text: empty.text; color: Theme.mutedInk; horizontalAlignment: Text.AlignHCenter }
}
