import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit
import Brimlow.Lobby

// The head of an album's page: its cover, and the player's progress or the ways to unlock it.
Card {
    id: offer

    required property SeparatePatternListView album

    height: Math.max(cover.height, details.implicitHeight + 2 * Theme.gap)

    AlbumCover {
        id: cover

        anchors.verticalCenter: parent.verticalCenter
        width: offer.album.forSale ? details.implicitHeight + 2 * Theme.gap : 112
        texture: offer.album.cover
        hidden: offer.album.coverHidden
    }
    Pressable {
        objectName: "coverButton"
        anchors.fill: cover
        visible: offer.album.forSale
        text: qsTr("About this album")

        onClicked: offer.album.OpenBuyAlbumWindow()
    }
    ColumnLayout {
        id: details

        anchors.left: cover.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.smallGap + 2
        anchors.rightMargin: Theme.gap
        spacing: Theme.smallGap + 2

        RowLayout {
            AlbumCount {
                Layout.fillWidth: true
                album: offer.album
                countsDone: !offer.album.forSale
                color: Theme.ink
                font.pixelSize: Theme.bodySize
            }
            Art { visible: oldPrice.visible; name: "sale-tag"; size: 28 }
            Label {
                id: oldPrice

                objectName: "oldPrice"
                visible: offer.album.forSale && offer.album.discounted
                text: offer.album.oldPrice
                color: Theme.reward
                font.strikeout: true
            }
        }
        Meter {
            Layout.fillWidth: true
            visible: !offer.album.forSale
            value: offer.album.completedCount / Math.max(1, offer.album.patternCount)
        }
        PushButton {
            objectName: "buyButton"
            Layout.fillWidth: true
            visible: offer.album.forSale
            kind: offer.album.discounted ? PushButton.Reward : PushButton.Action
            artName: "coin"
            text: qsTr("Unlock for %1").arg(offer.album.price)

            onClicked: offer.album.BuyCurrentAlbum()
        }
        RewardedButton {
            id: ads

            objectName: "canBeWatchedOut"
            Layout.fillWidth: true
            visible: offer.album.canBeWatchedOut
            adsActionType: AdsManagerStich.AlbumBuy
            hasTimer: true
            text: qsTr("Watch ads %1").arg(offer.album.adAmountText)

            onSuccess: offer.album.AdsWatched()

            Label {
                anchors.fill: parent
                visible: !ads.reachable
                text: qsTr("Go online to unlock it with ads.")
                color: Theme.mutedInk
                font.pixelSize: Theme.captionSize
            }
        }
    }
}
