import QtQuick
import Brimlow.Game
import Brimlow.Kit

// The palette: the no-colour button, and beside it the colours, which scroll sideways.
Item {
    id: strip

    required property int layout
    property Item selectedButton
    readonly property alias container: container
    readonly property alias cleaner: cleaner

    // One row on a phone, two on a tall one, and a roomier row on a tablet.
    readonly property int rows: layout === StitchView.TallPhone ? 2 : 1
    readonly property real leastPitch: cleaner.width + (layout === StitchView.Tablet ? 4 : -4)

    // Scrolls as little as it must from there to show the selected colour and its neighbours.
    function scrollFrom(position: real) {
        if (selectedButton) {
            const near = selectedButton.width * 1.4
            position = Math.max(Math.min(position, selectedButton.x - near),
                                selectedButton.x + selectedButton.width + near - scroll.width)
        }
        scrollTo(position)
    }
    function scrollTo(position: real) {
        glide.to = Math.max(0, Math.min(position, scroll.contentWidth - scroll.width))
        glide.restart()
    }

    implicitHeight: rows * cleaner.height

    onSelectedButtonChanged: if (selectedButton) scrollFrom(scroll.contentX)

    // Not clipped, so that a shield can fly in; the cleaner's backing covers what scrolls out.
    Flickable {
        id: scroll

        objectName: "palette"
        anchors.fill: parent
        anchors.leftMargin: backing.width
        contentWidth: container.width + 2 * container.x
        flickableDirection: Flickable.HorizontalFlick

        onMovementStarted: glide.stop()

        Grid {
            id: container

            // Half a button shows at the edge, as a sign that there are more.
            readonly property int fitting: Math.max(1, Math.floor((scroll.width - x) / strip.leastPitch - 0.5))
            readonly property bool scrolls: children.length > fitting * strip.rows

            x: Theme.smallGap
            y: (strip.height - height) / 2
            columns: scrolls ? Math.ceil(children.length / strip.rows) : fitting
            flow: scrolls ? Grid.TopToBottom : Grid.LeftToRight
            columnSpacing: (scroll.width - x) / (fitting + 0.5) - cleaner.width
        }
        NumberAnimation on contentX {
            id: glide

            running: false
            duration: Theme.ease
            easing.type: Easing.OutCubic
        }
    }
    MouseArea {
        anchors.fill: scroll
        acceptedButtons: Qt.NoButton

        onWheel: wheel => strip.scrollTo((glide.running ? glide.to : scroll.contentX)
                                         - (wheel.angleDelta.y || wheel.angleDelta.x))
    }
    Rectangle {
        id: backing

        width: cleaner.width + 2 * cleaner.x
        height: parent.height
        color: Theme.surface

        InputBlocker {}
        PaletteButton {
            id: cleaner

            x: Theme.smallGap
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            anchors.right: parent.right
            width: 1.5
            height: parent.height
            color: Theme.sunken
        }
    }
}
