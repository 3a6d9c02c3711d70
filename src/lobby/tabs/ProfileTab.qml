import QtQuick
import QtQuick.Layouts
import Brimlow.Framework
import Brimlow.Kit
import Brimlow.Lobby

// The player's figures, the sign-in, and the ways to the daily bonus and the settings.
ProfileView {
    id: profile

    objectName: "profileTab"

    OpenPopUp { id: windows }
    Flickable {
        id: scroll

        anchors.fill: parent
        clip: true
        contentHeight: column.height + Theme.largeGap

        WheelScroll { view: scroll }
        ColumnLayout {
            id: column

            x: Theme.gap
            y: Theme.smallGap
            width: scroll.width - 2 * x
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                implicitHeight: account.height + 2 * Theme.gap

                GridLayout {
                    id: account

                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.gap
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: 4

                    Art { Layout.rowSpan: 2; name: "friends"; size: 88 }
                    Label {
                        Layout.fillWidth: true
                        text: profile.signedIn ? profile.displayName || qsTr("Signed in") : qsTr("Guest")
                        font.pixelSize: Theme.headingSize
                    }
                    Label {
                        Layout.fillWidth: true
                        text: profile.signedIn ? qsTr("Your coins and albums are kept with your account.")
                                               : qsTr("Sign in to keep your coins and albums with your account.")
                        color: Theme.mutedInk
                        font.pixelSize: Theme.captionSize
                    }
                    PushButton {
                        objectName: "signInButton"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.smallGap
                        kind: profile.signedIn ? PushButton.Quiet : PushButton.Action
                        text: profile.signedIn ? qsTr("Sign out") : qsTr("Sign in")

                        onClicked: profile.OnSignIn()
                    }
                }
            }
            GridLayout {
                columns: 3
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                ProfileFigure {
                    objectName: "completed"
                    artName: "trophy"
                    value: profile.completed
                    text: qsTr("Completed")
                }
                ProfileFigure { artName: "hoop"; value: profile.inProgress; text: qsTr("In progress") }
                ProfileFigure { artName: "basket"; value: profile.albums; text: qsTr("Albums") }
                ProfileFigure { artName: "shield"; value: profile.shields; text: qsTr("Shields") }
                ProfileFigure { artName: "cleaner"; value: profile.cleaners; text: qsTr("Unpick") }
                ProfileFigure { artName: "bomb"; value: profile.bombs; text: qsTr("Bombs") }
            }
            ProfileLink {
                objectName: "dailyButton"
                text: qsTr("Daily bonus")
                note: profile.dailyAvailable ? qsTr("Ready") : ""
                iconName: "gift-fill"

                onClicked: windows.ShowDaily()
            }
            ProfileLink {
                objectName: "profileSettingsButton"
                text: qsTr("Settings")
                iconName: "gear-fill"

                onClicked: windows.OpenSettings()
            }
        }
    }
}
