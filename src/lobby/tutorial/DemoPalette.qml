pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Kit
import Brimlow.Lobby

// The threads under a DemoCloth.
Row {
    id: threads

    required property DemoCloth cloth

    anchors.horizontalCenter: parent.horizontalCenter
    y: 282
    spacing: Theme.gap

    Repeater {
        model: threads.cloth.threads

        Rectangle {
            id: spool

            required property int index
            required property color modelData

            width: 52
            height: 52
            radius: 26
            color: modelData
            scale: threads.cloth.chosen === index + 1 ? 1.15 : 0.92

            Behavior on scale { NumberAnimation { duration: Theme.quick } }

            Rectangle { anchors.centerIn: parent; width: 28; height: 28; radius: 14; color: Theme.surface }
            Label { anchors.centerIn: parent; text: spool.index + 1; font.pixelSize: Theme.captionSize }
        }
    }
}
