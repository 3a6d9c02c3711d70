import QtQuick
import Brimlow.Engine
import Brimlow.Framework
import Brimlow.Kit
import Brimlow.Lobby

// An album's page.
SeparatePatternListView {
    id: page

    // From 0, gone, to 1, fully in.
    property real presence: open ? 1 : 0

    objectName: "InsideAlbum"
    anchors.fill: parent
    placer: patterns.placer
    albumConfirm: bought

    onScrollToTop: patterns.toTop()
    onPresenceChanged: if (presence === 0 && !open) OnExit()

    Behavior on presence {
        NumberAnimation { duration: page.open ? Theme.ease : Theme.quick; easing.type: Easing.OutCubic }
    }

    BackKeyHandler { onPressed: if (page.open) page.StartAnim(false) }
    ScreenSafeAreaContainer {
        enabled: page.open
        opacity: page.presence
        transform: Translate { x: 60 * (1 - page.presence) }

        LobbyHeader {
            id: header

            title: qsTranslate("Terms", page.albumName)

            IconButton {
                objectName: "backButton"
                iconName: "arrow-left"
                text: qsTr("Back")

                onClicked: page.StartAnim(false)
            }
        }
        PatternGrid {
            id: patterns

            objectName: "patternGrid"
            anchors.fill: parent
            anchors.topMargin: header.height
            headerHeight: summary.y + summary.height + Theme.smallGap

            AlbumOffer { id: summary; x: Theme.gap; y: Theme.smallGap; width: patterns.width - 2 * x; album: page }
        }
    }
    AlbumBought { id: bought; visible: false }
}
