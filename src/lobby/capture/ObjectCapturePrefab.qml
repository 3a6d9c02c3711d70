import QtQuick
import Brimlow.Engine
import Brimlow.Kit
import Brimlow.Lobby

// What lies behind and in front of a captured copy.
ObjectCapture {
    targetCanvas: canvas
    waterMark: mark

    Item {
        id: canvas

        visible: false

        Rectangle { anchors.fill: parent; color: Theme.background }
        Card {
            id: mark

            x: (canvas.width - width) / 2
            y: canvas.height - height - 12
            z: 1
            width: name.x + name.width + Theme.gap
            height: 44
            radius: height / 2
            transformOrigin: Item.Bottom
            visible: false

            states: State {
                name: "watermark"

                PropertyChanges { mark.scale: 1.5 }
            }
            transitions: Transition {
                NumberAnimation { property: "scale"; duration: 600; easing.type: Easing.OutBack }
            }

            // Drawn large and shrunk, since the canvas is magnified far beyond the screen's scale.
            Art { x: 8; y: 5; name: "logo"; size: 104 / Stage.canvasScale; scale: 34 / size; transformOrigin: Item.TopLeft }
            Label {
                id: name

                x: 48
                anchors.verticalCenter: parent.verticalCenter
                text: "Brimlow"
                color: Theme.action
            }
        }
    }
}
