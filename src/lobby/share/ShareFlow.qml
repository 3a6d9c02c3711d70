import QtQuick
import QtQuick.Layouts
import Brimlow.Engine
import Brimlow.Kit
import Brimlow.Lobby

// Lies over a screen: the choice between a picture and a video, and what shows while one is made.
CaptureAndShare {
    id: flow

    readonly property bool hasPicture: imageShow !== null

    objectName: "ShareFlow"
    anchors.fill: parent

    onHasPictureChanged: if (hasPicture) flash.restart()

    Item {
        id: blocker

        objectName: "blocker"
        anchors.fill: parent
        visible: flow.step !== CaptureAndShare.Idle

        InputBlocker {}
        BackKeyHandler {}
    }
    WindowFrame {
        id: videoImagePopUp

        open: flow.step === CaptureAndShare.Choosing
        visible: open || presence > 0
        title: flow.currentShareType === CaptureAndShare.CameraRoll ? qsTr("Save as") : qsTr("Share as")

        onCloseRequested: flow.Dismiss()

        RowLayout {
            spacing: Theme.gap

            Choice { objectName: "pictureButton"; artName: "camera"; text: qsTr("Picture"); onClicked: flow.ShareScreenShot() }
            Choice { objectName: "videoButton"; artName: "video"; text: qsTr("Video"); onClicked: flow.ShareVideo() }
        }
    }
    WindowFrame {
        id: videoEffect

        objectName: "videoEffect"
        open: flow.step === CaptureAndShare.Recording
        visible: open || presence > 0
        closable: false
        artName: "video"
        title: qsTr("Making your video")
        cardWidth: 440

        // In steps, not smoothly: each redrawing of the screen is taken from the video's frames.
        Row {
            id: dots

            property int lit: 0

            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Timer { interval: 500; repeat: true; running: videoEffect.open; onTriggered: dots.lit = (dots.lit + 1) % 3 }
            Dot { on: dots.lit === 0 }
            Dot { on: dots.lit === 1 }
            Dot { on: dots.lit === 2 }
        }
    }
    Rectangle {
        id: screenshotEffect

        anchors.fill: parent
        color: Theme.surface
        opacity: 0
        visible: opacity > 0

    }
    NumberAnimation {
        id: flash

        target: screenshotEffect
        property: "opacity"
        from: 0.8
        to: 0
        duration: 2 * Theme.ease
    }

    component Dot: Rectangle {
        property bool on

        width: 18
        height: 18
        radius: height / 2
        color: on ? Theme.reward : Theme.outline
    }
    component Choice: Pressable {
        id: choice

        property string artName

        Layout.fillWidth: true
        implicitWidth: 100
        implicitHeight: 180

        background: Rectangle { radius: Theme.radius; color: Theme.actionTint }

        Art { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; name: choice.artName; size: 108 }
        Label { y: 134; width: choice.width; text: choice.text; color: Theme.action; horizontalAlignment: Text.AlignHCenter }
    }
}
