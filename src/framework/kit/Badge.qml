import QtQuick
import Brimlow.Kit

// A short word or count on a coloured pill.
Rectangle {
    property alias text: label.text
    property alias textColor: label.color

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 2 * Theme.smallGap + 2)
    implicitHeight: 28
    radius: height / 2
    color: Theme.reward

    Label {
        id: label

        anchors.centerIn: parent
        color: Theme.inkOnFill
        font.pixelSize: Theme.captionSize
    }
}
