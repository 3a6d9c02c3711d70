import QtQuick
import QtQuick.Layouts
import Brimlow.Backend
import Brimlow.Framework
import Brimlow.Kit

// The support form, with the ways to the mail composer and to the player's messages.
SupportFormView {
    id: view

    readonly property real animIndicatorScaleValue: 1.4
    // In milliseconds.
    readonly property int animIndicatorScaleDuration: 250
    readonly property int animIndicatorScalePeriod: 2000

    objectName: "Support"
    objMessages: messages

    WindowFrame {
        title: qsTr("Support")
        open: !messages.visible

        onCloseRequested: view.Close()

        InputField {
            id: inputMessage

            objectName: "inputMessage"
            Layout.fillWidth: true
            implicitHeight: 170
            placeholderText: qsTr("Your message")
            wrapMode: TextInput.Wrap
            verticalAlignment: TextInput.AlignTop
            text: view.inputMessage

            onTextChanged: view.inputMessage = text
        }
        InputField {
            id: inputMail

            objectName: "inputMail"
            Layout.fillWidth: true
            placeholderText: qsTr("Your e-mail address")
            inputMethodHints: Qt.ImhEmailCharactersOnly
            text: view.inputMail

            onTextChanged: view.inputMail = text
        }
        PushButton {
            objectName: "sendButton"
            Layout.fillWidth: true
            iconName: "send"
            text: qsTr("Send")

            onClicked: view.OnSendMessageClick()
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Messages from this form do not reach us. To get an answer, please write an e-mail.")
            color: Theme.mutedInk
            font.pixelSize: Theme.captionSize
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            spacing: Theme.smallGap

            PushButton {
                objectName: "emailButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: PushButton.Quiet
                iconName: "envelope"
                text: qsTr("E-mail")

                SupportEmailButton { supportEmail: view.supportEmail }
            }
            PushButton {
                objectName: "messagesButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: PushButton.Quiet
                iconName: "chat-dots"
                text: qsTr("Messages")

                onClicked: view.OnMessagesClick()

                Badge {
                    id: objIndicator

                    objectName: "indicator"
                    anchors.right: parent.right
                    y: -Theme.smallGap
                    visible: view.indicatorShown
                    text: "!"

                    SequentialAnimation on scale {
                        running: objIndicator.visible
                        loops: Animation.Infinite

                        NumberAnimation { to: view.animIndicatorScaleValue; duration: view.animIndicatorScaleDuration }
                        NumberAnimation { to: 1; duration: view.animIndicatorScaleDuration }
                        PauseAnimation { duration: view.animIndicatorScalePeriod - view.animIndicatorScaleDuration }
                    }
                }
            }
        }
    }
    SupportMessages { id: messages; visible: false }
}
