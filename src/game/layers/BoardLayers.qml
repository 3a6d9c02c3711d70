import QtQuick
import Brimlow.Engine
import Brimlow.Game
import Brimlow.Kit

// The board's layers, drawn in one pass over the part of the board that lies inside this item.
Item {
    id: layers

    // Where the whole board is, in this item.
    required property rect boardRect
    // From 0, shown whole, to 1, near enough to read the numbers.
    property real transition: 1
    property Texture preview
    property real previewAlpha: 0
    // A mystery picture shows only where it is stitched.
    property bool hidden: false

    readonly property alias numbers: numbers
    readonly property alias colors: colors
    readonly property alias greys: greys
    readonly property alias stitches: stitches

    readonly property size cells: numbers.texture?.size ?? Qt.size(1, 1)
    readonly property real cellSize: Math.max(boardRect.width / cells.width, 0.01)
    readonly property real cellPixels: cellSize * Stage.canvasScale * Screen.devicePixelRatio

    function ramp(value: real, from: real, to: real): real {
        return Math.min(Math.max((value - from) / (to - from), 0), 1)
    }

    NumericalTexture { id: numbers }
    ColorTexture { id: colors }
    GreyTexture { id: greys }
    ProgressTexture { id: stitches }
    BoardTiles {
        id: tiles

        font: Qt.font({ family: Theme.fontFamily, bold: true })
        numbersInRow: numbers.numbersInRow
        cellPixels: layers.cellPixels
    }

    ShaderEffect {
        readonly property vector4d shownCells: Qt.vector4d(x - layers.boardRect.x, y - layers.boardRect.y,
                                                           width, height).times(1 / layers.cellSize)
        readonly property size cellShare: Qt.size(1 / layers.cells.width, 1 / layers.cells.height)
        readonly property real cellInRow: numbers.numbersInRow
        readonly property point highLight: numbers.highLight

        readonly property color clothColor: Qt.tint(Theme.surface, Qt.alpha(Theme.background, 0.6))
        readonly property color printColor: Qt.tint(Theme.outline, Qt.alpha(Theme.shadow, 0.3))
        readonly property color inkColor: Qt.darker(Theme.mutedInk, 1.3)
        readonly property color highlightColor: Theme.chosenCell
        readonly property color highlightInkColor: Qt.darker(Theme.ink, 2)
        readonly property color mistakeColor: Theme.reward

        readonly property real numbersAlpha: layers.ramp(layers.transition, 0.05, 0.3)
                                             * layers.ramp(layers.cellPixels, 8, 12)
        readonly property real greyAlpha: layers.hidden ? 0 : 0.3 + 0.15 * numbersAlpha
        readonly property real previewAlpha: layers.previewAlpha
        readonly property real detail: layers.ramp(layers.cellPixels, 3.5, 11)

        readonly property Item pattern: Source { texture: numbers.texture }
        readonly property Item progress: Source { texture: stitches.texture }
        readonly property Item grey: Source { texture: greys.texture }
        readonly property Item preview: Source { texture: layers.preview }
        readonly property Item glyphs: Source { texture: tiles.glyphs; smooth: true }
        readonly property Item stitch: Source { texture: tiles.stitch; smooth: true }

        x: Math.max(layers.boardRect.x, 0)
        y: Math.max(layers.boardRect.y, 0)
        width: Math.min(layers.boardRect.right, layers.width) - x
        height: Math.min(layers.boardRect.bottom, layers.height) - y
        visible: numbers.texture !== null
        blending: false
        fragmentShader: "qrc:/assets/shaders/board.frag.qsb"
    }

    component Source: TextureView {
        smooth: false
    }
}
