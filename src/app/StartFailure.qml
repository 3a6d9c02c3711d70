pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Kit

// Shown in place of the game when it cannot start: what is wrong and where, and the way out. It is made
// without the stage, so it uses only the parts of the kit that need none.
Rectangle {
    id: failure

    required property string reason
    required property string detail

    signal quitClicked

    objectName: "StartFailure"
    color: Theme.background

    Card {
        anchors.centerIn: parent
        width: Math.min(failure.width - 2 * Theme.largeGap, 460)
        height: column.implicitHeight + 2 * Theme.largeGap

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.largeGap
            spacing: Theme.gap

            Label {
                objectName: "titleText"
                Layout.fillWidth: true
                text: qsTr("The game cannot start")
                font.pixelSize: Theme.titleSize
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "reasonText"
                Layout.fillWidth: true
                text: failure.reason
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                lineHeight: 1.2
            }
            Label {
                objectName: "detailText"
                Layout.fillWidth: true
                visible: text !== ""
                text: failure.detail
                color: Theme.mutedInk
                font.pixelSize: Theme.captionSize
                font.bold: false
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
            Pressable {
                id: quitButton

                objectName: "quitButton"
                Layout.fillWidth: true
                text: qsTr("Quit")
                background: Rectangle {
                    radius: Math.min(height / 2, Theme.radius * 1.5)
                    color: quitButton.down ? Qt.darker(Theme.action, 1.12) : Theme.action
                }
                contentItem: Label {
                    text: quitButton.text
                    color: Theme.inkOnFill
                    horizontalAlignment: Text.AlignHCenter
                }

                onClicked: failure.quitClicked()
            }
        }
    }
}
