import QtQuick
import QtQuick.Layouts
import Brimlow.Kit

// One of the settings window's ways to somewhere else: an icon over a word or two.
Pressable {
    id: tile

    property string iconName

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 100
    horizontalPadding: 6
    topPadding: 14
    bottomPadding: 6

    background: Rectangle { radius: Theme.radius * 0.8; color: Theme.actionTint }
    contentItem: ColumnLayout {
        spacing: 2

        Icon { Layout.alignment: Qt.AlignHCenter; name: tile.iconName; color: Theme.action; size: 32 }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: tile.text
            font.pixelSize: Theme.captionSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
