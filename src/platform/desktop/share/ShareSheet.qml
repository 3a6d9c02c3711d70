import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Platform

// Stands for a phone's share sheet.
ShareSheetPage {
    id: sheet

    objectName: "ShareSheet"
    anchors.fill: parent

    WindowFrame {
        title: qsTr("Share")

        onCloseRequested: sheet.Close()

        Image {
            Layout.fillWidth: true
            Layout.preferredHeight: 280
            visible: sheet.hasPicture
            source: sheet.picture
            fillMode: Image.PreserveAspectFit
            cache: false
            mipmap: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            visible: sheet.files.length > 0
            spacing: Theme.smallGap

            Icon { name: sheet.hasPicture ? "file-earmark-image" : "file-earmark-play"; color: Theme.action }
            Label {
                objectName: "fileNames"
                Layout.maximumWidth: 360
                text: sheet.fileNames
                color: Theme.mutedInk
                font.pixelSize: Theme.captionSize
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: message.implicitHeight + 2 * Theme.gap
            radius: Theme.radius * 0.7
            color: Theme.background

            Column {
                id: message

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                spacing: Theme.smallGap

                Label {
                    objectName: "subject"
                    width: parent.width
                    visible: text !== ""
                    text: sheet.heading
                    color: Theme.mutedInk
                    font.pixelSize: Theme.captionSize
                }
                Label { objectName: "sharedText"; width: parent.width; text: sheet.text }
            }
        }
        RowLayout {
            spacing: Theme.gap

            PushButton {
                objectName: "openFolderButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: sheet.files.length > 0
                kind: PushButton.Quiet
                iconName: "folder2-open"
                text: qsTr("Open folder")

                onClicked: sheet.OpenFolder()
            }
            PushButton {
                objectName: "copyButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                iconName: sheet.copied ? "check-lg" : "clipboard"
                text: sheet.copied ? qsTr("Copied") : qsTr("Copy")

                onClicked: sheet.Copy()
            }
        }
    }
}
