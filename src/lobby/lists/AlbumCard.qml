import QtQuick
import QtQuick.Layouts
import Brimlow.Framework
import Brimlow.Kit
import Brimlow.Lobby

// An album's card: its cover with what is special about it, and beneath that its name and its price.
AlbumView {
    id: card

    readonly property real inset: 14

    objectName: albumName
    timerLabel: saleTag
    width: 246
    height: width + 72

    DateTimeListener { onValueChange: card.Timer() }
    Pressable {
        anchors.fill: parent
        text: qsTranslate("Terms", card.albumName)

        onClicked: card.OnAlbumClick()

        Card { anchors.fill: parent }
        AlbumCover { id: cover; width: parent.width; texture: card.cover; hidden: card.coverHidden }
        Flow {
            x: card.inset
            y: card.inset
            width: card.width - 2 * x
            spacing: 6

            Tag { objectName: "newIcon"; visible: card.newIcon; iconName: "stars"; text: qsTr("New") }
            Tag {
                objectName: "hotIcon"
                visible: card.hotIcon
                iconName: "fire"
                text: qsTr("Hot")
                color: Theme.reward
            }
            Tag {
                objectName: "partialOwned"
                visible: text !== ""
                iconName: "camera-video-fill"
                text: card.partialOwnedText
                color: Theme.gold
                ink: Theme.shadow
            }
        }
        Column {
            x: card.inset
            y: cover.height - height - card.inset
            spacing: 6

            Tag {
                id: saleTag

                objectName: "saleIcon"
                visible: card.saleIcon
                iconName: "stopwatch-fill"
                text: card.timerText
                color: Theme.reward
            }
            Rectangle {
                objectName: "canBeWatchedOut"
                width: card.width - 2 * card.inset
                height: 30
                visible: card.canBeWatchedOut
                radius: height / 2
                color: Theme.surface

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: Theme.smallGap

                    Icon { name: "camera-video-fill"; color: Theme.reward; size: 18 }
                    Meter { Layout.fillWidth: true; implicitHeight: 8; value: card.adsBar; fillColor: Theme.reward }
                    Label { objectName: "adAmountText"; text: card.adAmountText; font.pixelSize: Theme.captionSize }
                }
            }
        }
        Label {
            id: name

            x: card.inset
            y: cover.height - 2
            width: card.width - 2 * x - (oldPrice.visible ? oldPrice.width + Theme.gap : 0)
            height: 30
            text: qsTranslate("Terms", card.albumName)
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            elide: Text.ElideRight
        }
        Label {
            id: oldPrice

            objectName: "oldPrice"
            x: card.width - width - card.inset - Theme.smallGap
            anchors.baseline: name.baseline
            anchors.baselineOffset: 4
            visible: card.forSale && card.discounted
            text: card.oldPrice
            color: Theme.reward
            font.pixelSize: Theme.captionSize
            font.strikeout: true
        }
        RowLayout {
            x: card.inset
            y: name.y + name.height + 2
            width: card.width - 2 * x
            height: 30
            spacing: 6

            AlbumCount { Layout.fillWidth: true; album: card }
            Tag {
                objectName: "price"
                visible: !card.bought && (card.forSale || !progress.visible)
                artName: card.forSale ? "coin" : ""
                text: card.forSale ? card.price : qsTr("Free")
                color: !card.forSale ? Theme.actionTint : card.discounted ? Theme.rewardTint : Theme.background
                ink: !card.forSale ? Theme.action : Theme.ink
            }
            Meter {
                id: progress

                implicitWidth: 64
                implicitHeight: 10
                visible: card.bought || (!card.forSale && card.completedCount > 0)
                value: card.completedCount / Math.max(1, card.patternCount)
            }
        }
    }
}
