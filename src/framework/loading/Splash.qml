pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Engine
import Brimlow.Framework
import Brimlow.Kit

// The launch screen.
SplashScreen {
    id: splash

    // The controls that the state "FbLogin" shows in place of the progress, in a centred column.
    property alias signInControls: signInSlot.data
    // How far it has faded out, eased: quick at first.
    readonly property real faded: state === "Inited" ? 1 - (1 - fadeOut.value) * (1 - fadeOut.value) : 0

    objectName: "SplashScreen"
    anchors.fill: parent
    caption: qsTr("Loading")
    opacity: 1 - faded
    scale: 1 + 0.06 * faded
    // Fades as one picture rather than layer by layer. Only the picture as a whole moves while it fades, so
    // that it is drawn once and not again on each frame of the fade.
    layer.enabled: opacity > 0 && opacity < 1
    layer.smooth: true

    // At once rather than through a transition, which would wait for the renderer's next frame.
    onStateChanged: if (state === "Inited") fadeOut.start()

    states: [
        State {
            name: "FbLogin"

            PropertyChanges { loading.opacity: 0; signIn.opacity: 1 }
        },
        State {
            name: "Inited"

            PropertyChanges { splash.enabled: false }
        }
    ]
    transitions: Transition {
        to: "FbLogin"

        NumberAnimation { property: "opacity"; duration: Theme.ease }
    }

    // On the wall clock, so that the lobby shows on time however slowly the renderer draws the fade.
    Ramp {
        id: fadeOut

        seconds: 0.1

        onFinished: splash.Disable()
    }

    // Behind everything else.
    ShaderWarmUp { splash: splash }
    InputBlocker {}
    Rectangle {
        id: blackBG

        anchors.fill: parent
        visible: splash.blackBGShown
        color: Theme.ink
    }
    Backdrop {
        transform: Scale { origin.x: splash.width / 2; xScale: splash.backWidthScale }
    }
    StitchRow { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.largeGap; span: splash.width }
    StitchRow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: splash.height - height - Theme.largeGap
        span: splash.width
    }
    Column {
        id: emblem

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(splash.height * 0.42 - height / 2)
        spacing: Theme.smallGap
        scale: splash.logoScale

        Art { anchors.horizontalCenter: parent.horizontalCenter; name: "logo"; size: 300 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Brimlow"
            color: Theme.action
            font.pixelSize: Theme.displaySize * 1.6
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cross-stitch by numbers")
            color: Theme.mutedInk
        }
    }
    Column {
        id: loading

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(splash.height * 0.82)
        spacing: Theme.gap

        Meter {
            id: progressBarImage

            // Eased on its way, and as far as the percentage says once the splash fades: the last steps come
            // quicker than their easing.
            property real eased: splash.progress

            objectName: "progressBar"
            width: 300
            value: splash.state === "Inited" ? splash.progress : eased
            opacity: splash.progressBarShown ? 1 : 0
            Accessible.name: splash.caption

            Behavior on eased { NumberAnimation { duration: Theme.ease } }
            Behavior on opacity { NumberAnimation { duration: Theme.ease } }
        }
        Label {
            id: progressBarText

            objectName: "progressBarText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: splash.progressText
            color: Theme.mutedInk
            font.pixelSize: Theme.captionSize
        }
    }
    Column {
        id: signIn

        objectName: "signIn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(splash.height * 0.74)
        width: 380
        spacing: Theme.gap
        opacity: 0
        visible: opacity > 0

        Label {
            width: parent.width
            text: qsTr("Sign in to continue")
            horizontalAlignment: Text.AlignHCenter
        }
        Column {
            id: signInSlot

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.smallGap
        }
    }
    // Over everything while the launch waits for a backend that does not answer; made only then.
    Repeater {
        model: splash.connectionTrouble ? 1 : 0

        WindowFrame {
            objectName: "connectionTrouble"
            closable: false
            artName: "bell"
            cardWidth: 440

            Label {
                Layout.fillWidth: true
                text: qsTr("The game's server does not answer. The game keeps trying, and goes on by itself as soon as it answers.")
                horizontalAlignment: Text.AlignHCenter
            }
            PushButton {
                objectName: "quitButton"
                Layout.alignment: Qt.AlignHCenter
                kind: PushButton.Quiet
                text: qsTr("Quit")

                onClicked: splash.Quit()
            }
        }
    }
}
