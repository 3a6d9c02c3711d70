import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Platform

// The desktop's stand-in for a social sign-in.
SignInSheet {
    id: sheet

    objectName: "LocalSignIn"
    anchors.fill: parent

    WindowFrame {
        title: qsTr("Local sign-in")

        onCloseRequested: sheet.Answer(false)

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "person-circle"
            color: Theme.action
            size: 72
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("This sign-in stays on this computer. It links your game to a random key that is kept with your saved files, and needs no password.")
            color: Theme.mutedInk
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            objectName: "signInButton"
            Layout.fillWidth: true
            text: qsTr("Sign in")

            onClicked: sheet.Answer(true)
        }
        PushButton {
            objectName: "cancelButton"
            Layout.fillWidth: true
            kind: PushButton.Quiet
            text: qsTr("Not now")

            onClicked: sheet.Answer(false)
        }
    }
}
