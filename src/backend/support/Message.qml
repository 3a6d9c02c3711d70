import QtQuick
import QtQuick.Layouts
import Brimlow.Backend
import Brimlow.Kit

// A support message's row: its title, its date and the start of its text.
SupportMessageView {
    id: view

    objectName: "Message"
    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight + 2 * Theme.gap

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.background }
    GridLayout {
        id: grid

        anchors.fill: parent
        anchors.margins: Theme.gap
        columns: 2

        Label { id: txtTitle; Layout.fillWidth: true; text: view.title }
        Label { id: txtDate; text: view.date; color: Theme.mutedInk; font.pixelSize: Theme.captionSize }
        Label {
            id: txtBody

            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: view.body
            color: Theme.mutedInk
            font.pixelSize: Theme.captionSize
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        PushButton {
            objectName: "readMoreButton"
            kind: PushButton.Quiet
            text: qsTr("Read more")

            onClicked: view.OnClickReadMore()
        }
        IconButton {
            id: btnRemove

            objectName: "removeButton"
            Layout.alignment: Qt.AlignRight
            visible: view.removable
            flat: true
            iconName: "trash"
            text: qsTr("Remove")

            onClicked: view.OnCloseClick()
        }
    }
}
