import QtQuick
import Brimlow.Engine
import Brimlow.Kit
import Brimlow.Lobby

// The middle square of an album's first picture.
Mount {
    id: cover

    property Texture texture
    property bool hidden: false
    readonly property size texels: texture ? texture.size : Qt.size(0, 0)
    readonly property int side: Math.min(texels.width, texels.height)

    height: width

    // Shows until the picture has loaded over it.
    Art {
        anchors.centerIn: parent
        name: cover.hidden ? "mystery" : "hoop"
        size: Math.round(cover.width * 0.45)
        opacity: cover.hidden ? 1 : 0.35
    }
    TextureView {
        anchors.fill: parent
        texture: cover.texture
        region.x: (cover.texels.width - cover.side) / 2
        region.y: (cover.texels.height - cover.side) / 2
        region.width: cover.side
        region.height: cover.side
        mipmap: true
    }
}
