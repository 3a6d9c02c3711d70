import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit

// A heap of coins for one video. The promotion's texts are the title, the message and the small print.
SpecialOfferView {
    id: view

    function metaString(index: int): string {
        return index < metaStrings.length ? qsTranslate("Terms", metaStrings[index]) : "";
    }

    objectName: "SpecialOffer"
    anchors.fill: parent

    DateTimeListener { onValueChange: view.Timer() }
    WindowFrame {
        title: view.metaString(0)

        onCloseRequested: view.Close()

        PromoStage {
            Layout.fillWidth: true
            implicitHeight: 250
            color: Theme.rewardTint

            Art { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; name: "chest"; size: 170 }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                text: "+" + watch.amountText
                color: Theme.reward
                font.pixelSize: Theme.displaySize
            }
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: view.metaString(1)
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: view.hasTimer
            spacing: Theme.smallGap

            Icon { name: "clock-fill"; color: Theme.reward; size: 22 }
            Label { objectName: "timerText"; Layout.minimumWidth: 140; text: view.timerText; color: Theme.reward }
        }
        RewardedButton {
            id: watch

            Layout.fillWidth: true
            adsActionType: AdsManagerStich.Promo
            text: qsTr("Watch a video")

            onSuccess: view.Confirm()
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: view.metaString(2)
            color: Theme.mutedInk
            font.pixelSize: Theme.captionSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
