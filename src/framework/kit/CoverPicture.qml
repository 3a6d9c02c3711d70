import QtQuick
import Brimlow.Engine

// A picture that covers the whole item without being stretched: scaled evenly until it fills the item, with
// what is left over cut equally from both ends of its longer side.
Item {
    id: cover

    property Texture texture
    property alias mipmap: picture.mipmap
    readonly property size texels: texture ? texture.size : Qt.size(0, 0)
    // Texels to a point of the item, along the side that the picture just fills.
    readonly property real density: Math.min(texels.width / Math.max(width, 1), texels.height / Math.max(height, 1))
    readonly property int shownWidth: Math.min(texels.width, Math.round(width * density))
    readonly property int shownHeight: Math.min(texels.height, Math.round(height * density))

    TextureView {
        id: picture

        anchors.fill: parent
        texture: cover.texture
        region.x: Math.floor((cover.texels.width - cover.shownWidth) / 2)
        region.y: Math.floor((cover.texels.height - cover.shownHeight) / 2)
        region.width: cover.shownWidth
        region.height: cover.shownHeight
    }
}
