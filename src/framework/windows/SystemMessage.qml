import QtQuick
import QtQuick.Layouts
import Brimlow.Framework
import Brimlow.Kit

// A message to confirm or, when the request allows it, to decline.
WindowView {
    id: view

    objectName: "SystemMessage"
    topColrs: ["bell", "hoop", "star", "shield"]

    WindowFrame {
        artName: view.topArt
        cardWidth: 440

        onCloseRequested: view.Close()

        Label {
            id: messageTxt

            objectName: "messageTxt"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.smallGap
            text: qsTranslate("Terms", view.messageText)
            font.pixelSize: Theme.headingSize
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            spacing: Theme.gap

            PushButton {
                id: declineBTN

                objectName: "declineBTN"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: view.canDecline
                kind: PushButton.Quiet
                text: qsTr("Cancel")

                onClicked: view.Close()
            }
            PushButton {
                id: confirmBTN

                objectName: "confirmBTN"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: view.destructive ? PushButton.Danger : PushButton.Action
                iconName: view.destructive ? "trash3" : ""
                text: view.confirmText !== "" ? qsTranslate("Terms", view.confirmText) : qsTr("OK")

                onClicked: view.Confirm()
            }
        }
    }
}
