import QtQuick
import Brimlow.Framework
import Brimlow.Kit
import Brimlow.Lobby

// A scrolling masonry grid of pattern tiles.
Flickable {
    id: grid

    readonly property PlacerVertical placer: tiles
    // Room above the tiles for a header, which is an ordinary child.
    property real headerHeight: 0

    function toTop() {
        wheel.toTop()
    }

    clip: true
    pixelAligned: true
    flickableDirection: Flickable.VerticalFlick
    contentHeight: tiles.y + tiles.height

    onContentYChanged: tiles.Scrolled()
    onContentHeightChanged: tiles.Scrolled()
    onHeightChanged: tiles.Scrolled()

    WheelScroll { id: wheel; view: grid }
    PlacerVertical {
        id: tiles

        y: grid.headerHeight
        width: grid.width
        sizeReference: grid
        spacing: Qt.point(Theme.gap, Theme.gap)
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        topPadding: Theme.smallGap
        bottomPadding: Theme.gap
    }
}
