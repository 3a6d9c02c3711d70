import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Lobby

// A page of the tutorial: a little scene that plays a few times, and how to do it by touch and by mouse.
// The scene is a function of `time`, which runs from 0 to 1.
Item {
    id: page

    default property alias scene: stage.data
    property string touchHint
    property string mouseHint
    property bool playing: false
    property real time: 0

    // How far `time` is between two moments, from 0 to 1 and eased.
    function between(from: real, to: real): real {
        const part = Math.max(0, Math.min(1, (time - from) / (to - from)));
        return part * part * (3 - 2 * part);
    }

    component Hint: RowLayout {
        property alias iconName: icon.name
        property alias text: label.text

        visible: text !== ""
        spacing: Theme.smallGap + 4

        Icon { id: icon; color: Theme.action; size: 24 }
        Label { id: label; Layout.fillWidth: true; color: Theme.mutedInk; font.pixelSize: Theme.captionSize }
    }

    anchors.fill: parent

    // Not the default property, which belongs to the scene.
    data: [
        SequentialAnimation {
            running: page.playing
            loops: 4

            NumberAnimation { target: page; property: "time"; from: 0; to: 1; duration: 3200 }
            PauseAnimation { duration: 900 }
        },
        Rectangle {
            id: table

            width: parent.width
            height: 350
            radius: Theme.radius
            color: Theme.background

            Item { id: stage; anchors.centerIn: parent; width: 400; height: 350 }
        },
        ColumnLayout {
            anchors { top: table.bottom; left: parent.left; right: parent.right; margins: Theme.gap }
            spacing: Theme.smallGap

            Hint { iconName: "hand-index-thumb"; text: page.touchHint }
            Hint { iconName: "mouse2"; text: page.mouseHint }
        }
    ]
}
