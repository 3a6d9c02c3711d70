import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Engine
import Brimlow.Framework
import Brimlow.Kit

// An album on offer: its first picture, its price, and what else unlocks it.
PromoView {
    id: view

    property alias heading: frame.title
    // Only the promotion of an album for ads can count a watched one.
    property bool offersAds: false

    anchors.fill: parent

    DateTimeListener { onValueChange: view.Timer() }
    WindowFrame {
        id: frame

        onCloseRequested: view.Close()

        PromoStage {
            Layout.fillWidth: true
            implicitHeight: 280
            color: view.discount ? Theme.rewardTint : Theme.actionTint

            Card { anchors.fill: mount; radius: 8; rotation: 6 }
            Card {
                id: mount

                anchors.centerIn: parent
                width: albumIcon.width + 20
                height: albumIcon.height + 20
                radius: 8

                TextureView {
                    id: albumIcon

                    readonly property size picture: view.albumIcon ? view.albumIcon.size : Qt.size(1, 1)
                    readonly property real zoom: 212 / Math.max(picture.width, picture.height, 1)

                    anchors.centerIn: parent
                    width: picture.width * zoom
                    height: picture.height * zoom
                    texture: view.albumIcon
                    mipmap: true
                }
                Art { anchors.centerIn: parent; visible: !view.albumIcon; name: view.hidden ? "mystery" : "hoop"; size: 150 }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.gap
                visible: view.discount
                width: 92
                height: 92
                radius: height / 2
                rotation: 10
                color: Theme.reward

                Label {
                    objectName: "discountPercentText"
                    anchors.centerIn: parent
                    text: view.discountPercentText
                    color: Theme.inkOnFill
                    font.pixelSize: Theme.headingSize + 2
                }
            }
        }
        ColumnLayout {
            spacing: Theme.smallGap

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: qsTranslate("Terms", view.title)
                font.pixelSize: Theme.headingSize
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                Layout.fillWidth: true
                text: view.description
                color: Theme.mutedInk
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "timerText"
                Layout.fillWidth: true
                visible: text !== ""
                text: view.timerText
                color: view.timerColor
                horizontalAlignment: Text.AlignHCenter
            }
        }
        RewardedButton {
            Layout.fillWidth: true
            // Only an album with a count of ads to watch can be unlocked by them.
            visible: view.offersAds && view.adsAvailable && !view.owned
            adsActionType: AdsManagerStich.AlbumBuy
            hasTimer: true
            text: qsTr("Watch a video (%1)").arg(view.adAmountText)

            onSuccess: view.WatchAd()
        }
        RowLayout {
            visible: !view.owned
            spacing: Theme.gap

            Label {
                objectName: "oldPrice"
                Layout.leftMargin: Theme.smallGap
                visible: view.discount
                text: view.oldPrice
                color: Theme.mutedInk
                font.pixelSize: Theme.headingSize
                font.strikeout: true
            }
            PushButton {
                objectName: "buyButton"
                Layout.fillWidth: true
                artName: "coin"
                text: qsTr("Buy for %1").arg(view.price)

                onClicked: view.OnBuy()
            }
        }
        Label {
            Layout.fillWidth: true
            visible: view.owned
            text: qsTr("This album is yours.")
            color: Theme.action
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
