pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Engine
import Brimlow.Framework
import Brimlow.Kit

// One of each kind of thing that the lobby draws, which the splash holds behind its cloth while the launch
// waits. The software renderer compiles its code for each kind on the first frame that draws it, which
// would otherwise hold up a new player's lobby by about a third of a second; behind an opaque cloth, none
// of it shows.
Item {
    id: warmUp

    // Its pictures have a power of two for their side and not, since the renderer compiles for each.
    required property SplashScreen splash

    width: 120
    height: 120
    enabled: false

    // Made only while the launch waits.
    Repeater {
        model: warmUp.splash.warmingUp ? 1 : 0

        Item {
            Card { width: 60; height: 40 }
            Rectangle { x: 20; width: 10; height: 10; color: Theme.action; opacity: 0.5 }
            Rectangle {
                x: 30
                width: 10
                height: 10
                radius: 3
                antialiasing: true
                color: Theme.action
                opacity: 0.5
            }
            Meter { y: 40; width: 40; value: 0.5 }
            Badge { y: 50; text: "12" }
            PushButton { y: 60; width: 120; iconName: "gear-fill"; text: "Brimlow" }
            Label { y: 90; text: "Brimlow 0123"; font.pixelSize: Theme.captionSize }
            Label {
                y: 100
                text: "Brimlow"
                font.pixelSize: Theme.displaySize
                color: Theme.mutedInk
                opacity: 0.5
            }
            Art { x: 90; name: "logo"; size: 20; opacity: 0.5 }
            // The splash's own kinds once more in a layer, as it fades out as one picture.
            Item {
                y: 120
                width: 60
                height: 60
                layer.enabled: true
                opacity: 0.5

                Backdrop {}
                StitchRow { span: 60 }
                Art { y: 20; name: "logo"; size: 20 }
                Label { y: 40; text: "Brimlow 0123" }
                Meter { y: 50; width: 40; value: 0.5 }
            }
            Item {
                x: 60
                width: 20
                height: 20
                clip: true

                Rectangle { width: 30; height: 30; color: Theme.gold }
            }
            Repeater {
                model: warmUp.splash.warmUpPictures

                Item {
                    id: kind

                    required property Texture modelData
                    required property int index

                    x: 60 + 20 * index
                    y: 20
                    width: 20
                    height: 100

                    TextureView { width: 8; height: 8; texture: kind.modelData; mipmap: true }
                    TextureView { y: 10; width: 8; height: 8; texture: kind.modelData; mipmap: true; opacity: 0.5 }
                    TextureView { y: 20; width: 8; height: 8; texture: kind.modelData; smooth: false }
                    TextureView { y: 30; width: 8; height: 8; texture: kind.modelData; smooth: false; opacity: 0.5 }
                    TextureView { y: 40; width: 8; height: 8; texture: kind.modelData }
                }
            }
        }
    }
}
