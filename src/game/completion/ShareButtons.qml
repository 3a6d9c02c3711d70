import QtQuick
import QtQuick.Layouts
import Brimlow.Game
import Brimlow.Kit
import Brimlow.Lobby

// The ways to keep or show a finished picture, with the coins that the first share earns.
RowLayout {
    id: buttons

    required property HistoryAnimation replay

    spacing: Theme.smallGap

    PushButton {
        objectName: "saveButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        kind: PushButton.Quiet
        iconName: "download"
        text: qsTr("Save")

        onClicked: buttons.replay.StartShare(CaptureAndShare.CameraRoll)
    }
    PushButton {
        objectName: "shareButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        kind: PushButton.Reward
        iconName: "share-fill"
        text: qsTr("Share")

        onClicked: buttons.replay.StartShare(CaptureAndShare.ShareFileAndText)

        Card {
            id: objShareAward

            objectName: "shareAward"
            anchors { right: parent.right; verticalCenter: parent.top }
            width: award.width + 2 * Theme.smallGap
            height: 30
            radius: height / 2
            visible: buttons.replay.shareAwardOffered

            ValueView { id: shareReward; valueType: ValueView.ShareAward }
            RowLayout {
                id: award

                anchors.centerIn: parent
                spacing: 2

                Art { name: "coin"; size: 22 }
                Label { text: `+${shareReward.amountText}`; font.pixelSize: Theme.captionSize }
            }
        }
    }
    IconButton {
        objectName: "instagramButton"
        iconName: "instagram"
        text: qsTr("Share to Instagram")

        onClicked: buttons.replay.StartShare(CaptureAndShare.Instagram)
    }
    IconButton {
        objectName: "facebookButton"
        iconName: "facebook"
        text: qsTr("Share to Facebook")

        onClicked: buttons.replay.StartShare(CaptureAndShare.DirectFacebook)
    }
}
