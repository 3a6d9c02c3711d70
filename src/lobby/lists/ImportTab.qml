import QtQuick
import Brimlow.Framework
import Brimlow.Kit
import Brimlow.Lobby

// The patterns made from the player's photos, after the button that makes another.
ImportListView {
    id: list

    objectName: "importTab"
    contentType: CategoryView.Imported
    singleAlbumplacer: patterns.placer
    importButton: button

    onScrollToTop: patterns.toTop()

    OpenPopUp { id: windows }
    PatternGrid {
        id: patterns

        anchors.fill: parent

        Pressable {
            id: button

            objectName: "importButton"
            parent: patterns.placer
            text: qsTr("Add a photo")

            onClicked: windows.OpenImport()

            Card { anchors.fill: parent }
            Mount {
                anchors.fill: parent
                paper: Theme.actionTint

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.smallGap
                    spacing: Theme.smallGap

                    Art { anchors.horizontalCenter: parent.horizontalCenter; name: "camera"; size: 116 }
                    Label {
                        width: parent.width
                        text: button.text
                        color: Theme.action
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
        EmptyState {
            objectName: "emptyState"
            x: (patterns.width - width) / 2
            y: (patterns.height + button.height - height) / 2
            visible: list.patternCount === 0
            artName: "wand"
            text: qsTr("Turn a photo of your own into a pattern.")
        }
    }
}
