pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Engine
import Brimlow.Game
import Brimlow.Kit

// The replayed picture as stitches on cloth.
HistoryAnimation {
    id: replay

    // A picture repeated once for each cell. Its mipmaps melt it away when the cells are too small to show it.
    component CellTiles: Image {
        readonly property int tile: 32

        width: (replay.picture ? replay.picture.size.width : 1) * tile
        height: (replay.picture ? replay.picture.size.height : 1) * tile
        sourceSize { width: tile; height: tile }
        fillMode: Image.Tile
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
        mipmap: true
        transformOrigin: Item.TopLeft
        scale: replay.pictureSize.width / width
    }

    objectName: "replay"
    historyAnimationDuration: 5

    Rectangle {
        anchors.centerIn: parent
        width: replay.pictureSize.width
        height: replay.pictureSize.height
        color: Theme.surface

        TextureView { id: imgHistory; anchors.fill: parent; texture: replay.picture; smooth: false }
        CellTiles { id: imgMask; source: "qrc:/assets/pictures/stitch-gaps.svg" }
        CellTiles { id: imgOverlay; source: "qrc:/assets/pictures/stitch-sheen.svg" }
    }
}
