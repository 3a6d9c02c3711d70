pragma ComponentBehavior: Bound
import QtQuick
import Brimlow.Kit
import Brimlow.Lobby

// A page of album cards or of pattern tiles.
CategoryView {
    id: page

    property alias emptyText: empty.text
    property alias emptyArt: empty.artName

    singleAlbumplacer: patterns.placer

    onScrollToTop: {
        patterns.toTop()
        wheel.toTop()
    }

    PatternGrid { id: patterns; objectName: "patternGrid"; anchors.fill: parent; visible: page.patternCount > 0 }
    GridView {
        id: categoryListView

        objectName: "albumGrid"
        anchors.fill: parent
        anchors.leftMargin: Theme.gap / 2
        anchors.rightMargin: Theme.gap / 2
        visible: page.albumCount > 0
        clip: true
        pixelAligned: true
        flickableDirection: Flickable.VerticalFlick
        cellWidth: Math.max(1, Math.floor(width / patterns.placer.columns))
        cellHeight: cellWidth + 72
        reuseItems: true
        model: page.albumCount

        delegate: Item {
            id: cell

            required property int index

            function bind() {
                if (page.isActive)
                    page.SetAlbumElement(card, index)
            }

            width: categoryListView.cellWidth
            height: categoryListView.cellHeight

            Component.onCompleted: bind()
            GridView.onReused: bind()

            AlbumCard { id: card; x: Theme.gap / 2; y: x; width: cell.width - 2 * x; height: cell.height - 2 * y }
            Connections {
                target: page

                function onAlbumsChanged() { cell.bind() }
            }
        }

        WheelScroll { id: wheel; view: categoryListView }
    }
    EmptyState {
        id: empty

        objectName: "emptyState"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.largeGap
        visible: page.albumCount === 0 && page.patternCount === 0
        text: qsTr("New pictures are on their way.")
    }
}
