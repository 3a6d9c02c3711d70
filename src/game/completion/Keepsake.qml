import QtQuick
import Brimlow.Game
import Brimlow.Kit

// A replay in its frame, as it is saved and shared. The strip at the foot is left to the watermark.
Item {
    id: keepsake

    required property HistoryAnimation original

    PictureFrame {
        anchors.centerIn: replay
        width: replay.pictureSize.width + 2 * thickness
        height: replay.pictureSize.height + 2 * thickness
    }
    Replay {
        id: replay

        anchors { fill: parent; margins: 28 + Theme.gap; bottomMargin: 28 + 68 }
        original: keepsake.original
    }
}
