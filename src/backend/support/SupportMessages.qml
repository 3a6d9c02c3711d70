import QtQuick
import QtQuick.Layouts
import Brimlow.Backend
import Brimlow.Kit

// The support messages, and in front of them the one that is being read.
SupportListView {
    id: list

    objectName: "SupportMessages"
    anchors.fill: parent
    messageList: rows
    selectedMessage: opened

    WindowFrame {
        title: qsTr("Messages")
        open: !opened.visible

        onCloseRequested: list.OnClose()

        EmptyState {
            id: noMessages

            objectName: "noMessages"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            visible: list.noMessages
            artName: "bell"
            text: qsTr("You have no messages.")
        }
        ColumnLayout { id: rows; visible: !list.noMessages; spacing: Theme.smallGap }
    }
    SupportOpenMessageView {
        id: opened

        objectName: "openedMessage"
        anchors.fill: parent
        visible: false

        WindowFrame {
            title: qsTr("Message")

            onCloseRequested: opened.OnClose()

            Label { id: txtDate; text: opened.date; color: Theme.mutedInk; font.pixelSize: Theme.captionSize }
            Label { id: txtBody; objectName: "txtBody"; Layout.fillWidth: true; text: opened.body; lineHeight: 1.2 }
        }
    }
}
