import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Kit

// The week of daily bonuses.
DailyView {
    id: view

    objectName: "Daily"
    dayTemplate: "DailyDay"
    parentForDays: days

    BannerAdPlacer { adPlacementID: "Daily" }
    WindowFrame {
        artName: "calendar"
        title: qsTr("Daily bonus")
        cardWidth: 500
        closable: !view.claiming && (!view.due || view.claimFailed)

        onCloseRequested: view.closeDaily()

        Label {
            Layout.fillWidth: true
            text: view.due ? qsTr("The gifts grow with every day in a row.") : qsTr("Your next gift comes tomorrow.")
            color: Theme.mutedInk
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "claimFailedText"
            Layout.fillWidth: true
            visible: view.due && view.claimFailed && !view.claiming
            text: qsTr("The gift could not be collected, as the connection failed. It is still yours: please try again.")
            color: Theme.danger
            horizontalAlignment: Text.AlignHCenter
        }
        GridLayout {
            id: days

            Layout.topMargin: Theme.smallGap
            Layout.bottomMargin: Theme.smallGap
            columns: 4
            columnSpacing: Theme.smallGap
            rowSpacing: Theme.smallGap
        }
        PushButton {
            objectName: "x2RewardButton"
            Layout.fillWidth: true
            visible: view.canDouble
            enabled: !view.claiming
            kind: PushButton.Reward
            iconName: "play-circle-fill"
            text: qsTr("Watch a video, collect double")

            onClicked: view.ConfirmX2()
        }
        PushButton {
            objectName: "getRewardButton"
            Layout.fillWidth: true
            visible: view.due
            enabled: !view.claiming
            text: view.doubleEarned ? qsTr("Collect double") : qsTr("Collect")

            onClicked: view.Confirm()
        }
        PushButton {
            objectName: "closeWindowButton"
            Layout.fillWidth: true
            visible: !view.due
            kind: PushButton.Quiet
            text: qsTr("See you tomorrow")

            onClicked: view.closeDaily()
        }
    }
}
