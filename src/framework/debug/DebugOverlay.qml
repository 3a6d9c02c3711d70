import QtQuick
import QtQuick.Layouts
import Brimlow.Framework
import Brimlow.Kit

// The developers' panel, over the lobby and the game. It is for them alone, so it is not translated.
Card {
    id: overlay

    required property CheatActivator cheats

    objectName: "DebugOverlay"
    x: Theme.smallGap
    y: 100
    width: Math.min(parent.width - 2 * x, 524)
    height: column.height + 2 * column.y
    opacity: 0.96
    visible: false

    InputBlocker {}
    DebugFPSCounter { id: rate }
    DebugMemoryCounter { id: memory }
    ColumnLayout {
        id: column

        x: 12
        y: 12
        width: parent.width - 2 * x
        spacing: Theme.smallGap

        RowLayout {
            spacing: Theme.smallGap

            Caption { objectName: "rate"; text: overlay.cheats.rateText; color: Theme.ink }
            ColumnLayout {
                spacing: 4

                Caption { objectName: "meanRate"; Layout.fillWidth: true; text: rate.text }
                Caption { objectName: "memory"; Layout.fillWidth: true; text: memory.text }
            }
            Tool { objectName: "hideButton"; Layout.fillWidth: false; text: "hide"; onClicked: overlay.cheats.Hide() }
            Tool {
                objectName: "updateLogButton"
                Layout.fillWidth: false
                Layout.leftMargin: 25 - Theme.smallGap
                text: "update log"

                onClicked: overlay.cheats.UpdateLog()
            }
        }
        GridLayout {
            visible: overlay.cheats.patternWidth > 0
            columns: 4
            columnSpacing: Theme.smallGap

            Caption { text: "width" }
            Caption { text: "height" }
            Caption { Layout.columnSpan: 2; text: "colours" }
            Figure {
                id: inputFieldWidth

                objectName: "widthField"
                Accessible.name: "width"
                text: overlay.cheats.patternWidth

                onTextEdited: overlay.cheats.SetWidth(text)
            }
            Figure {
                id: inputFieldHeight

                objectName: "heightField"
                Accessible.name: "height"
                text: overlay.cheats.patternHeight

                onTextEdited: overlay.cheats.SetHeight(text)
            }
            Figure {
                objectName: "colorsField"
                Accessible.name: "colours"
                maximumLength: 2
                text: overlay.cheats.colorsAmount

                onTextEdited: overlay.cheats.SetColorsAmount(text)
            }
            Tool { objectName: "applyButton"; kind: PushButton.Action; text: "apply"; onClicked: overlay.cheats.Apply() }
        }
        RowLayout {
            spacing: Theme.smallGap

            Tool {
                objectName: "sendPatternButton"
                enabled: overlay.cheats.patternWidth > 0
                text: "send pattern"

                onClicked: overlay.cheats.SendPatternData()
            }
            Tool { objectName: "clearCacheButton"; text: "clear cache"; onClicked: overlay.cheats.ClearCash() }
            Tool {
                objectName: "clearPreferencesButton"
                text: "clear prefs"

                onClicked: preferences.clear()

                EnableInDebugBuild {}
                PreferenceCleaner { id: preferences }
            }
        }
        Flickable {
            Layout.fillWidth: true
            implicitHeight: Math.min(log.height, 280)
            visible: log.text !== ""
            contentHeight: log.height
            clip: true

            Label {
                id: log

                objectName: "logText"
                width: column.width
                text: overlay.cheats.styledText
                textFormat: Text.StyledText
                font.pixelSize: 14
                font.bold: false
            }
        }
    }

    component Caption: Label {
        color: Theme.mutedInk
        font.pixelSize: Theme.captionSize
    }
    component Tool: PushButton {
        Layout.fillWidth: true
        horizontalPadding: Theme.gap
        kind: PushButton.Quiet
    }
    component Figure: InputField {
        Layout.fillWidth: true
        maximumLength: 3
        inputMethodHints: Qt.ImhDigitsOnly
    }
}
