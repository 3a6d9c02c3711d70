import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Lobby

// One button of the lobby's bottom bar.
LobbyTabOpener {
    id: opener

    required property LobbyTabView host
    property string text: title
    property string iconName

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: Theme.touchTarget
    colorButtonActive: Theme.action
    colorButtonInactive: Theme.mutedInk

    // The language changed.
    onTitleChanged: if (isOpen) host.SetTitle(title)

    Pressable {
        anchors.fill: parent
        text: opener.text
        Accessible.role: Accessible.PageTab

        onClicked: opener.host.OpenTab(opener)

        Rectangle {
            anchors.centerIn: icon
            width: opener.isOpen ? 72 : 40
            height: 38
            radius: Math.min(height / 2, Theme.radius)
            color: Theme.actionTint
            opacity: opener.isOpen ? 1 : 0

            Behavior on width { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }
        Icon {
            id: icon

            anchors.horizontalCenter: parent.horizontalCenter
            y: 15
            name: opener.isOpen ? opener.iconName + "-fill" : opener.iconName
            color: opener.buttonColor
            size: 24
        }
        Label {
            // Kept off the edges, so that a long word never meets its neighbour's.
            objectName: "label"
            x: Theme.smallGap / 2
            y: 51
            width: opener.width - Theme.smallGap
            text: opener.text
            color: opener.buttonColor
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
