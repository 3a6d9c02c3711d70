import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Engine
import Brimlow.Game
import Brimlow.Kit

// A reward in the spotlight, with its children as the buttons. Once it is claimed it flies to the balance,
// and the scene fades away.
Item {
    id: scene

    default property alias buttons: buttonColumn.data
    property string title
    property string message
    property string rewardText
    property string rewardId: "Coins"
    property string coinsArt: "coins-pile"
    property bool claimed: false
    // How far the entrance and the claim have played, from 0 to 1.
    property real entrance
    property real farewell
    readonly property real cardPresence: Math.min(1, entrance * 8) * Math.max(0, 1 - farewell * 7)

    anchors.fill: parent
    opacity: Math.min(1, entrance * 10, (1 - farewell) * 6)
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    NumberAnimation on entrance { from: 0; to: 1; duration: 2400 }
    NumberAnimation on farewell { running: scene.claimed; from: 0; to: 1; duration: 1600 }

    // Not the default property, which belongs to whoever uses the scene.
    children: [
        Rectangle {
            anchors.fill: parent
            color: Qt.alpha(Theme.scrim, 0.8)

            InputBlocker { enabled: scene.farewell < 1 }
        },
        Art {
            anchors.centerIn: prize
            name: "rays"
            size: 620
            opacity: scene.cardPresence
            rotation: -70 * Math.pow(1 - scene.entrance, 3)
        },
        Card {
            id: card

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round((Stage.safeArea.height / Stage.canvasScale - height) / 2) + 90
            width: 420
            height: column.y + column.implicitHeight + Theme.largeGap
            radius: Theme.radius * 1.3
            enabled: !scene.claimed
            opacity: scene.cardPresence

            ColumnLayout {
                id: column

                x: Theme.largeGap
                y: 84
                width: card.width - 2 * x
                spacing: Theme.gap

                Label {
                    objectName: "titleText"
                    Layout.fillWidth: true
                    text: scene.title
                    font.pixelSize: Theme.titleSize
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: scene.message
                    color: Theme.mutedInk
                    lineHeight: 1.2
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    objectName: "coinsText"
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.smallGap
                    text: scene.rewardText
                    color: Theme.reward
                    font.pixelSize: Theme.displaySize
                    fontSizeMode: Text.HorizontalFit
                    wrapMode: Text.NoWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                ColumnLayout { id: buttonColumn; spacing: Theme.gap }
            }
        },
        Confetti { anchors.fill: parent; anchors.bottomMargin: 120; Component.onCompleted: running = true },
        RewardIcon {
            id: prize

            anchors.horizontalCenter: parent.horizontalCenter
            y: card.y - 165
            rewardId: scene.rewardId
            coinsArt: scene.coinsArt
            size: 240
            opacity: Math.max(0, 1 - scene.farewell * 3)

            NumberAnimation on scale { from: 0.2; to: 1; duration: 600; easing.type: Easing.OutBack }
        },
        BalancePill {
            id: balance

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Theme.gap, prize.y - 150)
            // Hidden until the reward is known, since a balance reads its currency when it appears.
            visible: scene.claimed
            currencyType: ({ Shields: CurrencyType.Shields, Cleaners: CurrencyType.Cleaners,
                             Bombs: CurrencyType.Bombs })[scene.rewardId] ?? CurrencyType.Coins
            artName: scene.rewardId === "Coins" ? "coin" : prize.name
        },
        CoinsParticles {
            x: scene.width / 2
            y: prize.y + prize.height / 2
            running: scene.claimed
            rewardId: scene.rewardId
            goal: Qt.point(balance.x + 24 - x, balance.y + balance.height / 2 - y)
        }
    ]
}
