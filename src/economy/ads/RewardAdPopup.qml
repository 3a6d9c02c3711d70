import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit

// Coins for a video, in the popup stack.
RewardAdPopupView {
    id: popup

    objectName: "RewardAdPopup"
    adButton: button

    PopupFrame {
        popup: popup
        artName: "coins-pile"
        title: qsTr("Free coins")

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.smallGap

            Art { anchors.verticalCenter: parent.verticalCenter; visible: popup.coinMarker; name: "coin"; size: 40 }
            Label {
                objectName: "coinsRewardedText"
                text: popup.coinsRewardedText
                font.pixelSize: Theme.titleSize
            }
        }
        RewardAdButtonView {
            id: button

            objectName: "adButton"
            Layout.fillWidth: true
            implicitHeight: watch.implicitHeight
            visible: button.shown

            PushButton {
                id: watch

                anchors.fill: parent
                kind: PushButton.Reward
                iconName: "play-circle-fill"
                text: qsTr("Watch a video")

                onClicked: button.Clicked()
            }
        }
    }
}
