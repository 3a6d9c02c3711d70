pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Backend
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Game
import Brimlow.Kit

// The shop: free coins and the daily bonus, then the boosters, in one scroll.
ShopView {
    id: view

    // The tablet's shape has a wider card.
    property bool wide: false

    objectName: "Shop"
    boosterToggleButton: boostersButton
    coinsToggleButton: coinsButton
    scrollContent: scroll
    boostersTransform: boostersSection

    OpenPopUp { id: windows }
    ShopAnalytics { shopContent: scroll; boostersShopY: boostersSection.y / 2 }
    // Without a booster shop the section buttons have nothing to choose between.
    SetActiveOnGSEvent { objectsToSetActive: [sectionButtons, boostersSection] }
    // It goes as soon as the shop starts to close: going after the shop, it would take down the banner that
    // the placement from before the shop brings back.
    BannerAdPlacer { visible: view.open; adPlacementID: "Shop" }
    WindowFrame {
        title: qsTr("Shop")
        artName: "basket"
        open: view.open
        cardWidth: view.wide ? 640 : 468

        onCloseRequested: view.CloseShop()

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.smallGap

            BalancePill { objectName: "coinsBalance"; visible: view.coinsBooster === 0 }
            BalancePill { visible: view.coinsBooster === 1; currencyType: CurrencyType.Shields; artName: "shield" }
            BalancePill { visible: view.coinsBooster === 1; currencyType: CurrencyType.Cleaners; artName: "cleaner" }
            BalancePill { visible: view.coinsBooster === 1; currencyType: CurrencyType.Bombs; artName: "bomb" }
        }
        RowLayout {
            id: sectionButtons

            Layout.fillWidth: true
            spacing: Theme.smallGap

            ShopToggleButton {
                id: coinsButton

                objectName: "coinsSection"
                Layout.fillWidth: true
                on: true
                target: coinsSection
                shopView: view
                text: qsTr("Coins")
            }
            ShopToggleButton {
                id: boostersButton

                objectName: "boostersSection"
                Layout.fillWidth: true
                target: boostersSection
                shopView: view
                text: qsTr("Boosters")
            }
        }
        Flickable {
            id: scroll

            objectName: "shopScroll"
            Layout.fillWidth: true
            Layout.preferredHeight: 400
            contentHeight: sections.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            onContentYChanged: view.CheckScrollPosition()

            Column {
                id: sections

                width: scroll.width
                spacing: Theme.gap

                ColumnLayout {
                    id: coinsSection

                    width: parent.width
                    spacing: Theme.gap

                    ShopOffer {
                        Layout.fillWidth: true
                        artName: "coins-pile"
                        title: qsTr("Free coins")
                        detail: qsTr("A short video fills your purse.")

                        RewardedButton {
                            id: coinsAd

                            objectName: "freeCoinsButton"
                            Layout.fillWidth: true
                            adsActionType: AdsManagerStich.Coins
                            // The place's interval holds the free coins back for a while.
                            hasTimer: true
                            text: "+" + coinsAd.amountText
                        }
                    }
                    ShopOffer {
                        Layout.fillWidth: true
                        artName: "calendar"
                        title: qsTr("Daily bonus")
                        detail: qsTr("Come back every day for a bigger gift.")

                        PushButton {
                            objectName: "dailyButton"
                            Layout.fillWidth: true
                            kind: PushButton.Reward
                            iconName: "gift-fill"
                            text: qsTr("Open the daily bonus")

                            onClicked: {
                                view.CloseShop();
                                windows.ShowDaily();
                            }
                        }
                    }
                }
                ColumnLayout {
                    id: boostersSection

                    width: parent.width
                    spacing: Theme.gap

                    Repeater {
                        model: [
                            { type: BoosterType.ColorProtection, art: "shield", name: qsTr("Shields") },
                            { type: BoosterType.Cleaners, art: "cleaner", name: qsTr("Unpick") },
                            { type: BoosterType.Bombs, art: "bomb", name: qsTr("Bombs") }
                        ]

                        ShopOffer {
                            id: booster

                            required property var modelData
                            required property int index

                            objectName: "boosterOffer" + index
                            Layout.fillWidth: true
                            artName: modelData.art
                            title: modelData.name
                            detail: offer.amount > 1 ? qsTr("A pack of %1").arg(offer.amount) : qsTr("One at a time")

                            ShopBoosterOffer { id: offer; boosterType: booster.modelData.type }
                            PushButton {
                                objectName: "buyButton"
                                Layout.fillWidth: true
                                enabled: offer.affordable
                                artName: "coin"
                                text: qsTr("Buy for %1").arg(offer.price)

                                onClicked: offer.Buy()
                            }
                            PushButton {
                                objectName: "adButton"
                                Layout.fillWidth: true
                                visible: offer.adReady
                                enabled: !offer.waiting
                                kind: PushButton.Reward
                                iconName: "play-circle-fill"
                                text: qsTr("%1 for a video").arg(offer.adAmount)

                                onClicked: offer.WatchAd()
                            }
                        }
                    }
                }
            }
        }
    }
}
