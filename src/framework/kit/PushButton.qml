import QtQuick
import QtQuick.Layouts
import Brimlow.Kit

// A button with a text and, if wanted, an icon or a picture before it.
Pressable {
    id: button

    enum Kind { Action, Reward, Quiet, Danger }

    property int kind: PushButton.Action
    property string iconName
    property string artName
    readonly property color inkColor: !enabled ? Theme.mutedInk
                                    : kind === PushButton.Quiet ? Theme.action : Theme.inkOnFill
    readonly property color fillColor: !enabled ? Theme.sunken
                                     : kind === PushButton.Quiet ? Theme.actionTint
                                     : kind === PushButton.Reward ? Theme.reward
                                     : kind === PushButton.Danger ? Theme.danger : Theme.action

    horizontalPadding: Theme.gap + 4

    background: Rectangle {
        radius: Math.min(height / 2, Theme.radius * 1.5)
        color: button.down ? Qt.darker(button.fillColor, 1.12) : button.fillColor
    }
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.smallGap

            Icon { visible: name !== ""; name: button.iconName; color: button.inkColor; size: 24 }
            Art { visible: name !== ""; name: button.artName; size: 34 }
            Label {
                id: label

                Layout.fillWidth: true
                // The text's full width, since a fitted text reports the shrunk one and would keep a button that
                // once was narrow, such as when its text changed, shrunk.
                Layout.preferredWidth: Math.ceil(natural.advanceWidth)
                text: button.text
                color: button.inkColor
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignHCenter

                TextMetrics { id: natural; font: label.font; text: label.text }
            }
        }
    }
}
