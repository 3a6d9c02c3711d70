import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Platform

// The interstitial and the rewarded ad: a motif is stitched while the ad runs.
HouseAd {
    id: ad

    readonly property bool earned: rewarded && secondsLeft === 0

    objectName: rewarded ? "RewardedAd" : "InterstitialAd"
    anchors.fill: parent
    z: 1
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Ad")

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.ease }

    HouseCreative { id: content; number: ad.creative }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.action }
            GradientStop { position: 1; color: Qt.darker(Theme.action, 1.6) }
        }

        InputBlocker {}
    }
    RowLayout {
        x: Theme.largeGap
        y: Theme.gap
        width: parent.width - x - Theme.gap
        spacing: Theme.gap

        Badge { text: qsTr("Ad"); color: Theme.actionTint; textColor: Theme.action }
        Label {
            objectName: "countdown"
            Layout.fillWidth: true
            text: !ad.rewarded ? "" : ad.earned ? qsTr("Reward earned") : qsTr("Reward in %1 s").arg(ad.secondsLeft)
            color: Theme.inkOnFill
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            objectName: "closeButton"
            iconName: "x-lg"
            text: qsTr("Close")

            onClicked: ad.Close()
        }
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.gap
        width: Math.min(parent.width - 4 * Theme.largeGap, 460)
        spacing: Theme.gap

        HouseMotif {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            creative: content
            progress: ad.progress

            Art { anchors.right: parent.right; anchors.bottom: parent.bottom; name: content.artName; size: 110 }
        }
        Label {
            width: parent.width
            topPadding: Theme.gap
            text: content.headline
            color: Theme.inkOnFill
            font.pixelSize: Theme.titleSize + 4
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            width: parent.width
            text: content.line
            color: Theme.inkOnFill
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * Theme.largeGap
        width: 340
        height: Theme.touchTarget

        Column {
            width: parent.width
            visible: ad.rewarded && !ad.earned
            spacing: Theme.gap

            Meter { width: parent.width; value: ad.progress; color: Theme.scrim; fillColor: Theme.gold }
            Label {
                width: parent.width
                text: qsTr("Closing early gives no reward.")
                color: Theme.inkOnFill
                font.pixelSize: Theme.captionSize
                horizontalAlignment: Text.AlignHCenter
            }
        }
        PushButton {
            objectName: "continueButton"
            anchors.fill: parent
            visible: !ad.rewarded || ad.earned
            kind: ad.rewarded ? PushButton.Reward : PushButton.Quiet
            text: ad.rewarded ? qsTr("Collect reward") : qsTr("Back to the game")

            onClicked: ad.Close()
        }
    }
}
