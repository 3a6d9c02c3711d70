import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit

// The window of a promotion that only asks for one thing: a picture, a few words, yes or later.
WindowFrame {
    id: frame

    property string picture
    property string text
    property alias actionText: action.text
    property alias actionIcon: action.iconName

    signal accepted

    PromoStage {
        Layout.fillWidth: true

        Art { anchors.centerIn: parent; name: frame.picture; size: 150 }
    }
    Label {
        Layout.fillWidth: true
        text: frame.text
        lineHeight: 1.2
        horizontalAlignment: Text.AlignHCenter
    }
    PushButton {
        id: action

        objectName: "confirmButton"
        Layout.fillWidth: true
        Layout.topMargin: Theme.smallGap

        onClicked: frame.accepted()
    }
    PushButton {
        objectName: "laterButton"
        Layout.fillWidth: true
        kind: PushButton.Quiet
        text: qsTr("Maybe later")

        onClicked: frame.closeRequested()
    }
}
