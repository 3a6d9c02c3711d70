import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Game
import Brimlow.Kit

// The offer of an album for coins, and of one of its patterns for a video.
AlbumPurchaseView {
    id: view

    objectName: "AlbumBuyConfirm"
    anchors.fill: parent

    DateTimeListener { onValueChange: view.Timer() }
    WindowFrame {
        title: view.bought ? qsTr("Album unlocked!") : qsTranslate("Terms", view.title)
        closable: !view.waiting

        onCloseRequested: view.Close()

        Item {
            Layout.fillWidth: true
            implicitHeight: 240

            Art { anchors.centerIn: parent; visible: view.bought; name: "rays"; size: 320 }
            Card {
                id: cover

                anchors.centerIn: parent
                width: 200
                height: 200
                clip: true

                Art { anchors.centerIn: parent; visible: view.hidden; name: "mystery"; size: 112 }
                CoverPicture {
                    objectName: "preview"
                    anchors.fill: parent
                    anchors.margins: 6
                    visible: !view.hidden
                    texture: view.preview
                    mipmap: true
                }
            }
            Confetti { anchors.fill: parent; running: view.bought }
        }
        Label {
            objectName: "albumName"
            Layout.fillWidth: true
            visible: view.bought
            text: qsTranslate("Terms", view.title)
            font.pixelSize: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "patternsAmount"
            Layout.fillWidth: true
            text: qsTr("%1 pictures", "pictures").arg(view.patternsAmount)
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            objectName: "timer"
            Layout.alignment: Qt.AlignHCenter
            visible: view.hasTimer && !view.bought
            spacing: Theme.smallGap

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; color: Theme.reward }
            Label { objectName: "timerText"; text: view.timerText; color: Theme.reward }
        }
        PushButton {
            objectName: "buyButton"
            Layout.fillWidth: true
            visible: !view.bought
            enabled: !view.waiting
            artName: "coin"
            text: qsTr("Unlock for %1").arg(view.price)

            onClicked: view.OnConfirm()
        }
        PushButton {
            objectName: "patternForAdsButton"
            Layout.fillWidth: true
            visible: view.patternForAdsShown
            enabled: !view.waiting
            kind: PushButton.Reward
            iconName: "play-circle-fill"
            text: qsTr("This pattern for a video")

            onClicked: view.OnGetPatternForAds()
        }
        PushButton {
            objectName: "okButton"
            Layout.fillWidth: true
            visible: view.bought
            text: qsTr("Open the album")

            onClicked: view.OpenBoughtAlbum()
        }
    }
}
