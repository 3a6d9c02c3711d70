import QtQuick
import Brimlow.Game
import Brimlow.Kit

// The look of a BoosterItem: its picture on a tile, and its amount or a plus on a corner.
BoosterItem {
    id: item

    // A button that can always be pressed is a switch, and is framed while it is on.
    readonly property bool switchedOn: lit && !disableBtn
    readonly property string picture: boosterType === BoosterType.ColorProtection ? "shield"
                                    : boosterType === BoosterType.Cleaners ? "cleaner" : "bomb"
    property alias text: btn.text

    signal clicked

    implicitWidth: 72
    implicitHeight: 68

    onIncreased: updateAmountAnimator.restart()

    Pressable {
        id: btn

        anchors.fill: parent
        enabled: item.interactable
        Accessible.checkable: !item.disableBtn
        Accessible.checked: item.switchedOn

        onClicked: item.clicked()

        Rectangle {
            id: activeObject

            anchors.centerIn: parent
            width: 60
            height: 60
            radius: Math.min(Theme.radius, 18)
            color: item.switchedOn ? Theme.rewardTint : Theme.background
            border.width: item.switchedOn || item.amountEffect ? 3 : 0
            border.color: item.switchedOn ? Theme.reward : Theme.gold

            Art {
                anchors.centerIn: parent
                name: item.picture
                size: 46
                opacity: item.interactable ? 1 : 0.35
            }
        }
        Badge {
            id: useBg

            objectName: "amount"
            anchors { right: parent.right; bottom: parent.bottom }
            height: 24
            width: Math.max(height, implicitWidth - 4)
            visible: item.canUse
            text: item.amount
            color: item.interactable ? Theme.action : Theme.mutedInk
        }
        Rectangle {
            id: buyBg

            objectName: "more"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 24
            height: 24
            radius: 12
            visible: item.mustBuy
            color: item.interactable ? Theme.reward : Theme.mutedInk

            Icon { anchors.centerIn: parent; name: "plus"; size: 24; color: Theme.inkOnFill }
        }
    }
    SequentialAnimation {
        id: updateAmountAnimator

        loops: 2

        NumberAnimation { target: useBg; property: "scale"; to: 1.45; duration: Theme.ease; easing.type: Easing.OutCubic }
        NumberAnimation { target: useBg; property: "scale"; to: 1; duration: Theme.ease; easing.type: Easing.InCubic }
    }
}
