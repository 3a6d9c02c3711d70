pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Engine
import Brimlow.Game
import Brimlow.Kit
import Brimlow.Lobby

// The finished picture is stitched again in its frame, and then celebrated.
Congratulations {
    id: congrats

    // From 0 to 1, with a bounce, once the replay has ended.
    property real cheer: replay.finished ? 1 : 0

    objectName: "Congrats"
    anchors.fill: parent
    drawingAnimation: replay
    buttonHeld: skipOrContinue.down

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.ease }
    Behavior on cheer { NumberAnimation { duration: 600; easing.type: Easing.OutBack } }

    Backdrop {}
    InputBlocker {}
    Art {
        x: page.x + wall.x + (wall.width - width) / 2
        y: page.y + wall.y + (wall.height - height) / 2
        name: "rays"
        size: 460
        scale: 1.5 + 0.8 * congrats.cheer
        rotation: 20 * congrats.cheer
        opacity: 0.3 + 0.6 * congrats.cheer
    }
    ColumnLayout {
        id: page

        anchors.horizontalCenter: parent.horizontalCenter
        y: (Stage.safeArea.y + Stage.safeArea.height / 2) / Stage.canvasScale - height / 2
        width: Math.min(parent.width - 2 * Theme.largeGap, 560)
        height: Math.min(Stage.safeArea.height / Stage.canvasScale - 2 * Theme.largeGap, 980)
        spacing: Theme.gap

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.smallGap
            scale: 0.8 + 0.2 * congrats.cheer

            Art { y: 16; name: "star"; size: 50; rotation: -18 * congrats.cheer }
            Art { name: "star"; size: 68 }
            Art { y: 16; name: "star"; size: 50; rotation: 18 * congrats.cheer }
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Beautifully done!")
            color: Theme.action
            font.pixelSize: Theme.displaySize
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            id: wall

            Layout.fillWidth: true
            Layout.fillHeight: true

            PictureFrame {
                anchors.centerIn: parent
                width: replay.pictureSize.width + 2 * thickness
                height: replay.pictureSize.height + 2 * thickness
            }
            Replay { id: replay; anchors.fill: parent; anchors.margins: 30; captureAndShare: share; additionalDelay: 1.5 }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.minimumHeight: 56
            spacing: Theme.largeGap

            Card {
                id: objPatternAward

                objectName: "patternAward"
                visible: replay.rewardAmount > 0
                implicitWidth: award.implicitWidth + 2 * Theme.gap
                implicitHeight: 56
                radius: height / 2
                scale: 0.85 + 0.15 * congrats.cheer

                RowLayout {
                    id: award

                    anchors.centerIn: parent
                    spacing: Theme.smallGap

                    Art { name: "coin"; size: 40 }
                    Label {
                        id: rewardAmountText

                        objectName: "rewardAmount"
                        text: `+${replay.rewardAmount}`
                        font.pixelSize: Theme.titleSize
                    }
                }
            }
            Label { id: hashTag; text: congrats.hashTag; color: Theme.mutedInk; font.pixelSize: Theme.headingSize }
        }
        ShareButtons { Layout.topMargin: Theme.smallGap; replay: replay }
        PushButton {
            id: skipOrContinue

            objectName: congrats.continueShown ? "closeButton" : "skipButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 66
            kind: congrats.continueShown ? PushButton.Action : PushButton.Quiet
            iconName: congrats.continueShown ? "" : "skip-end-fill"
            text: congrats.continueShown ? qsTr("Continue") : qsTr("Skip")

            onClicked: congrats.SkipOrContinue()
        }
    }
    Confetti { anchors.fill: parent; running: replay.finished }
    ShareFlow {
        id: share

        target: CaptureTarget { width: 512; height: 512; copy: Keepsake { original: replay } }
    }
}
