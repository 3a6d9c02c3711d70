pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Lobby

// The menu of a pattern that is begun or finished.
PatternMenuView {
    id: menu

    objectName: "PatternMenu"
    anchors.fill: parent
    visible: open || frame.presence > 0
    pattern: transformPattern
    showPreviewIfDone: true
    share: shareFlow

    WindowFrame {
        id: frame

        open: menu.open
        title: menu.completed ? qsTr("Finished") : qsTr("In progress")

        onCloseRequested: menu.Close()

        Item {
            id: transformContainer

            Layout.fillWidth: true
            implicitHeight: 340

            PatternPicture {
                id: transformPattern

                // Its opening, inside the rim, has the pattern's shape.
                anchors.centerIn: parent
                width: Math.min(transformContainer.width,
                                (transformContainer.height - 2 * inset) * menu.aspect + 2 * inset)
                height: (width - 2 * inset) / menu.aspect + 2 * inset
                view: menu
            }
        }
        PushButton {
            objectName: "continueButton"
            Layout.fillWidth: true
            visible: !menu.completed
            iconName: "play-fill"
            text: qsTr("Continue")

            onClicked: menu.OnContinue()
        }
        PushButton {
            objectName: "shareButton"
            Layout.fillWidth: true
            visible: menu.completed
            iconName: "share-fill"
            text: qsTr("Share")

            onClicked: menu.OnShare()
        }
        RowLayout {
            spacing: Theme.smallGap

            MenuAction {
                objectName: "saveButton"
                iconName: "download"
                text: qsTr("Save")

                onClicked: menu.OnSave()
            }
            MenuAction {
                objectName: "renewButton"
                iconName: "arrow-counterclockwise"
                text: qsTr("Start over")

                onClicked: menu.OnRenew()
            }
            MenuAction {
                objectName: "clearButton"
                visible: menu.enableClear
                iconName: "eraser-fill"
                text: qsTr("Erase stitches")

                onClicked: menu.OnClear()
            }
        }
    }
    ShareFlow {
        id: shareFlow

        target: CaptureTarget {
            width: 512
            height: 512
            // The strip at the foot is left to the watermark.
            copy: Item {
                Card {
                    x: (parent.width - width) / 2
                    y: 230 - height / 2
                    width: Math.min(480, (428 - 2 * copied.inset) * menu.aspect + 2 * copied.inset)
                    height: (width - 2 * copied.inset) / menu.aspect + 2 * copied.inset

                    PatternPicture { id: copied; anchors.fill: parent; view: menu }
                }
            }
        }
    }

    component MenuAction: Pressable {
        id: menuAction

        property string iconName

        Layout.fillWidth: true
        implicitWidth: 100
        implicitHeight: 82

        background: Rectangle { radius: Theme.radius; color: Theme.actionTint }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            name: menuAction.iconName
            color: Theme.action
        }
        Label {
            x: Theme.smallGap
            y: 48
            width: menuAction.width - 2 * x
            text: menuAction.text
            color: Theme.action
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
