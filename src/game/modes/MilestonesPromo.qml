import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit

// Tells what the gifts on the milestone bar are.
LevelProgressRewardPromo {
    id: view

    objectName: "MilestonesPromo"

    WindowFrame {
        artName: "gift"
        title: qsTr("Milestone gifts")
        cardWidth: 440

        onCloseRequested: view.Close()

        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.smallGap
            text: qsTr("A gift waits for you at every fifth of the picture. Keep stitching to open them all!")
            color: Theme.mutedInk
            lineHeight: 1.25
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            objectName: "confirmBTN"
            Layout.fillWidth: true
            text: qsTr("Keep stitching")

            onClicked: view.Confirm()
        }
    }
}
