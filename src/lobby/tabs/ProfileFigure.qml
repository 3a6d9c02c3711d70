import QtQuick
import QtQuick.Layouts
import Brimlow.Kit

// One number of the profile, with its picture and its caption.
Card {
    id: figure

    property string artName
    property int value
    property string text

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 124

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        spacing: Theme.smallGap

        Art { name: figure.artName; size: 60 }
        Label { objectName: "value"; height: 60; text: figure.value; font.pixelSize: Theme.titleSize }
    }
    Label {
        x: Theme.smallGap
        y: 86
        width: figure.width - 2 * x
        text: figure.text
        color: Theme.mutedInk
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
}
