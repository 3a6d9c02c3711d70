import QtQuick
import Brimlow.Kit
import Brimlow.Lobby

// A pattern's tile.
PatternView {
    id: tile

    readonly property real inset: 14

    objectName: "pattern" + patternId
    width: 246
    height: 246
    panel: transformPanel
    showPreviewIfDone: true
    difficultyTypes: [
        DifficultyType { fullName: "S"; maxArea: 10000; color: Theme.action; icon: "coin"; rewardAmount: 100 },
        DifficultyType { fullName: "M"; maxArea: 20000; color: Theme.reward; icon: "coin"; rewardAmount: 300 },
        DifficultyType { fullName: "L"; color: Theme.ink; icon: "coin"; rewardAmount: 500 }
    ]

    Pressable {
        anchors.fill: parent
        scale: 1
        text: tile.completed ? qsTr("Finished picture")
            : tile.inProgress ? qsTr("Picture in progress") : qsTr("Picture")

        onClicked: tile.OnPointerClick()
    }
    Card {
        id: transformPanel

        anchors.fill: parent

        PatternPicture {
            anchors.fill: parent
            view: tile
            loading: tile.loading
            hiddenColor: tile.difficulty ? Qt.tint(Theme.surface, Qt.alpha(tile.difficulty.color, 0.16)) : Theme.sunken
        }
        Row {
            x: tile.inset
            y: tile.inset
            spacing: 6

            Tag { visible: tile.newIcon; text: qsTr("New"); color: Theme.reward }
            Tag { objectName: "completeIcon"; visible: tile.completeIcon; iconName: "check-lg" }
            Tag { objectName: "inProgressIcon"; visible: tile.inProgressIcon; iconName: "play-fill" }
            Tag { objectName: "ownedIcon"; visible: tile.ownedIcon; iconName: "unlock-fill" }
            Tag {
                objectName: "avalibleForAdsButton"
                visible: tile.avalibleForAds
                iconName: "camera-video-fill"
                text: qsTr("Free")
                color: Theme.reward
            }
        }
        Row {
            x: tile.inset
            y: tile.height - height - tile.inset
            visible: !tile.completed
            spacing: 6

            Tag {
                objectName: "size"
                text: tile.difficulty ? tile.difficulty.fullName : ""
                color: Theme.surface
                ink: tile.difficulty ? tile.difficulty.color : Theme.ink
            }
            Tag {
                text: tile.rewardText
                artName: tile.difficulty ? tile.difficulty.icon : ""
                color: Theme.surface
                ink: Theme.ink
            }
        }
        Pressable {
            objectName: "menuButton"
            anchors.right: parent.right
            visible: tile.inProgress || tile.completed
            text: qsTr("Picture menu")

            onClicked: tile.OpenMenu()

            Tag {
                anchors.centerIn: parent
                implicitHeight: 34
                iconName: "three-dots"
                color: Theme.surface
                ink: Theme.ink
            }
        }
    }
}
