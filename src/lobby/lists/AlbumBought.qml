import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Lobby

// Says that an album is now the player's.
AlbumBoughtView {
    id: panel

    objectName: "albumConfirm"
    anchors.fill: parent

    WindowFrame {
        id: frame

        title: qsTr("Album unlocked!")

        onCloseRequested: open = false
        onPresenceChanged: if (presence === 0 && !open) panel.visible = false

        Item {
            Layout.fillWidth: true
            implicitHeight: 280

            Art { anchors.centerIn: parent; name: "rays"; size: 340 }
            Card { anchors.fill: cover }
            AlbumCover {
                id: cover

                anchors.centerIn: parent
                width: 230
                texture: panel.albumImage
                hidden: !panel.albumImage
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTranslate("Terms", panel.albumName)
            font.pixelSize: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            objectName: "okButton"
            Layout.fillWidth: true
            // The album's page is right beneath.
            text: qsTr("Open the album")

            onClicked: frame.open = false
        }
    }
}
