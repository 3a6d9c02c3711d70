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
        readonly property size cells: replay.picture ? replay.picture.size : Qt.size(1, 1)

        width: cells.width * tile
        height: cells.height * tile
        sourceSize: Qt.size(tile, tile)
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
