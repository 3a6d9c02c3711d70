import QtQuick
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit

// The usual look of an AdsButton. While its place must wait it shows the countdown.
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
        text: view.timerText || view.text

        onClicked: view.OnClick()
    }
}
