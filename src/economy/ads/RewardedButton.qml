import QtQuick
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit

// The usual look of an AdsButton. While its place must wait it shows the countdown after its text, so that
// what the button counts stays in sight.
AdsButton {
    id: view

    property string text

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    oncePerAvailable: false

    DateTimeListener { onValueChange: view.Timer() }
    PushButton {
        id: button

        objectName: "watchButton"
        anchors.fill: parent
        visible: view.reachable
        enabled: view.usable
        kind: PushButton.Reward
        iconName: "play-circle-fill"
        text: !view.timerText ? view.text : view.text ? view.text + " · " + view.timerText.trim() : view.timerText

        onClicked: view.OnClick()
    }
}
