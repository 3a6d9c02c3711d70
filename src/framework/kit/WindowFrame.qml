import QtQuick
import QtQuick.Layouts
import Brimlow.Engine
import Brimlow.Kit

// A window: a card over a dimmed screen, with its children in a column that scrolls when it must.
// It eases in when shown, and out when `open` is cleared or it is destroyed with time to linger.
Behaviour {
    id: frame

    default property alias content: column.data
    property string title
    // A picture that sits on the card's top edge.
    property string artName
    // Whether the close button and the back key ask for closing.
    property bool closable: true
    property bool open: true
    // Off leaves the dimming, presses beside the card and the back key to whoever shows the frame.
    property bool dims: true
    property real cardWidth: 468
    // From 0, gone, to 1, fully in.
    property real presence: isActive && open ? 1 : 0

    signal closeRequested

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Behavior on presence {
        NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic }
    }

    // Not the default property, which belongs to whoever uses the frame.
    children: [
        Rectangle {
            anchors.fill: parent
            visible: frame.dims
            color: Theme.scrim
            opacity: frame.presence

            InputBlocker { enabled: frame.open }
            BackKeyHandler {
                enabled: frame.open
                onPressed: if (frame.closable) frame.closeRequested()
            }
        },
        Card {
            id: card

            // A toast keeps off it where it can.
            objectName: "windowCard"
            readonly property real overhang: frame.artName ? 56 : 0
            readonly property real room: Stage.safeArea.height / Stage.canvasScale
            readonly property real contentTop: heading.y + (frame.title || !frame.artName ? heading.height : 0) + Theme.gap

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round((Math.min(room, frame.height) - height + overhang) / 2)
            width: Math.min(frame.cardWidth, frame.width - 2 * Theme.gap)
            height: Math.min(contentTop + column.implicitHeight + Theme.largeGap, room - overhang - 2 * Theme.gap)
            radius: Theme.radius * 1.3
            enabled: frame.open
            opacity: frame.presence
            scale: 0.9 + 0.1 * frame.presence

            InputBlocker {}
            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -card.overhang
                visible: name !== ""
                name: frame.artName
                size: 120
            }
            // The title at its full size, to measure it by.
            TextMetrics {
                id: titleMetrics

                font.family: heading.font.family
                font.bold: heading.font.bold
                font.pixelSize: Theme.titleSize
                text: frame.title
            }
            Label {
                id: heading

                objectName: "windowTitle"
                // Centred on the card and kept clear of the close button on both sides. A title a little too
                // long for one line is made smaller rather than broken, down to the size of a heading.
                x: Theme.touchTarget + Theme.gap
                y: frame.artName ? 72 : Theme.largeGap
                width: parent.width - 2 * x
                text: frame.title
                font.pixelSize: Math.max(Theme.headingSize, Math.min(Theme.titleSize,
                    Math.floor(Theme.titleSize * width / Math.max(titleMetrics.advanceWidth, 1))))
                horizontalAlignment: Text.AlignHCenter
            }
            Flickable {
                anchors.fill: parent
                anchors.topMargin: card.contentTop
                anchors.bottomMargin: Theme.largeGap
                contentHeight: column.implicitHeight
                interactive: contentHeight > height + 1
                clip: interactive

                ColumnLayout {
                    id: column

                    x: Theme.largeGap
                    width: card.width - 2 * x
                    spacing: Theme.gap
                }
            }
            IconButton {
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.smallGap
                visible: frame.closable
                flat: true
                iconName: "x-lg"
                text: qsTr("Close")

                onClicked: frame.closeRequested()
            }
        }
    ]
}
