import QtQuick
import QtQuick.Layouts
import Brimlow.Framework
import Brimlow.Kit

// The switches, the ways to help and to other players, the sign-in and the version.
SettingsView {
    id: view

    objectName: "Settings"

    OpenPopUp { id: windows }
    SoundMusicBtn { id: audio }
    ToggleButton { id: style; on: view.plainStyle }
    AppVersionText { id: version }

    WindowFrame {
        title: qsTr("Settings")
        open: view.open

        onCloseRequested: view.Close()

        ColumnLayout {
            spacing: 0

            Toggle {
                objectName: "soundToggle"
                Layout.fillWidth: true
                iconName: on ? "volume-up-fill" : "volume-mute-fill"
                text: qsTr("Sounds")
                on: audio.soundBtnState

                onClicked: audio.MuteSounds()
            }
            Toggle {
                objectName: "musicToggle"
                Layout.fillWidth: true
                iconName: "music-note-beamed"
                text: qsTr("Music")
                on: audio.musicBtnState

                onClicked: audio.MuteMusic()
            }
            Toggle {
                objectName: "styleToggle"
                Layout.fillWidth: true
                iconName: "palette-fill"
                text: qsTr("Gingham style")
                on: style.on

                onClicked: {
                    style.OnToggle()
                    view.ChangeStyle()
                }
            }
            Pressable {
                id: language

                objectName: "languageButton"
                Layout.fillWidth: true
                text: qsTr("Language")

                contentItem: RowLayout {
                    spacing: Theme.gap

                    Icon { name: "translate"; color: Theme.action }
                    Label { Layout.fillWidth: true; text: language.text }
                    //: The name of the language of this translation, in that language.
                    Label { text: qsTr("English"); color: Theme.mutedInk }
                    Icon { name: "chevron-right"; color: Theme.mutedInk; size: 20 }
                }

                onClicked: {
                    windows.OpenLanguageSelect()
                    view.Close()
                }
            }
        }
        GridLayout {
            columns: 3
            columnSpacing: 10
            rowSpacing: 10

            SettingsTile {
                objectName: "faqButton"
                iconName: "question-circle"
                text: qsTr("Help")

                onClicked: view.Help()
            }
            SettingsTile {
                objectName: "mailButton"
                iconName: "envelope"
                text: qsTr("Write to us")

                onClicked: view.SendToSupport()
            }
            SettingsTile {
                objectName: "supportButton"
                iconName: "life-preserver"
                text: qsTr("Support")

                onClicked: {
                    windows.OpenSupport()
                    view.Close()
                }
            }
            SettingsTile {
                objectName: "fanPageButton"
                iconName: "heart"
                text: qsTr("Fan page")

                onClicked: view.OpenFanPage()
            }
            SettingsTile {
                objectName: "inviteButton"
                iconName: "person-plus"
                text: qsTr("Invite friends")

                onClicked: view.Invite()
            }
            SettingsTile {
                objectName: "rateButton"
                iconName: "star"
                text: qsTr("Rate us")

                onClicked: windows.OpenRateUs()
            }
        }
        PushButton {
            objectName: "signInButton"
            Layout.fillWidth: true
            kind: view.signedIn ? PushButton.Quiet : PushButton.Action
            iconName: "person-circle"
            text: view.signedIn ? qsTr("Sign out") : qsTr("Sign in")

            onClicked: view.SignIn()
        }
        ColumnLayout {
            Layout.topMargin: -Theme.smallGap
            spacing: 0

            Pressable {
                id: playerId

                property bool copied: false

                objectName: "copyIdButton"
                Layout.alignment: Qt.AlignHCenter
                visible: view.userId !== ""
                text: copied ? qsTr("Player ID copied") : qsTr("Copy player ID")

                contentItem: RowLayout {
                    spacing: Theme.smallGap

                    Icon { name: playerId.copied ? "clipboard-check" : "clipboard"; color: Theme.action; size: 20 }
                    Label { text: playerId.text; color: Theme.action; font.pixelSize: Theme.captionSize }
                }

                onClicked: copier.CopyText2ClipBoard()
            }
            Label {
                objectName: "versionLabel"
                Layout.fillWidth: true
                text: version.text
                color: Theme.mutedInk
                font.pixelSize: Theme.captionSize
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    CopyUIText {
        id: copier

        hashtag: view.userId

        onCopied: playerId.copied = true
        onNotCopied: playerId.copied = false
    }
}
