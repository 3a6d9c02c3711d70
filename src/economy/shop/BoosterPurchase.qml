import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit

// The window of one booster that has run out: buy it, use one, or watch a video for some.
BoosterPurchaseView {
    id: view

    property string title
    property string artName
    property string message

    anchors.fill: parent
    visible: false

    OpenPopUp { id: windows }
    WindowFrame {
        title: view.title
        artName: view.artName
        closable: !view.waiting

        onCloseRequested: view.OnClose()

        ColumnLayout {
            objectName: "outOfCoins"
            Layout.fillWidth: true
            visible: view.outOfCoinsShown
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                text: view.message
                horizontalAlignment: Text.AlignHCenter
            }
            BalancePill {
                objectName: "balance"
                Layout.alignment: Qt.AlignHCenter
                visible: view.buyShown
            }
            PushButton {
                objectName: "buyButton"
                Layout.fillWidth: true
                visible: view.buyShown
                enabled: !view.waiting
                artName: "coin"
                text: view.buyAmount > 1 ? qsTr("Buy %1 for %2").arg(view.buyAmount).arg(view.price)
                                         : qsTr("Buy for %1").arg(view.price)

                onClicked: view.OnBuy()
            }
            PushButton {
                objectName: "useButton"
                Layout.fillWidth: true
                visible: !view.buyShown
                enabled: !view.waiting
                text: qsTr("Use one")

                onClicked: view.OnUse()
            }
            PushButton {
                objectName: "adButton"
                Layout.fillWidth: true
                visible: view.adShown
                enabled: !view.waiting
                kind: PushButton.Reward
                iconName: "play-circle-fill"
                text: view.boostersAmountForAds

                onClicked: view.OnAds()
            }
            PushButton {
                objectName: "shopButton"
                Layout.fillWidth: true
                visible: view.shopShown
                kind: PushButton.Quiet
                iconName: "basket2-fill"
                text: qsTr("More in the shop")

                onClicked: {
                    windows.OpenShop(true);
                    view.OnShop();
                }
            }
        }
        ColumnLayout {
            objectName: "doubleAd"
            Layout.fillWidth: true
            visible: view.doubleAdShown
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                text: qsTr("Watch one more video and get %1 more.").arg(view.doubleBoosterText)
                horizontalAlignment: Text.AlignHCenter
            }
            PushButton {
                objectName: "adDoubleButton"
                Layout.fillWidth: true
                visible: view.adDoubleShown
                enabled: !view.waiting
                kind: PushButton.Reward
                iconName: "play-circle-fill"
                text: qsTr("Double it")

                onClicked: view.OnAds()
            }
            PushButton {
                objectName: "noThanksButton"
                Layout.fillWidth: true
                enabled: !view.waiting
                kind: PushButton.Quiet
                text: qsTr("No, thanks")

                onClicked: view.OnClose()
            }
        }
        ColumnLayout {
            objectName: "doubleAdSuccess"
            Layout.fillWidth: true
            visible: view.doubleAdSuccessShown
            spacing: Theme.gap

            Label {
                objectName: "successText"
                Layout.fillWidth: true
                text: "+" + view.doubleBoosterTextSuccess
                font.pixelSize: Theme.titleSize
                horizontalAlignment: Text.AlignHCenter
            }
            PushButton {
                objectName: "okButton"
                Layout.fillWidth: true
                text: qsTr("Back to stitching")

                onClicked: view.OnClose()
            }
        }
    }
}
