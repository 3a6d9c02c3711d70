pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Framework
import Brimlow.Kit

// The languages, each under its own name.
SelectLanguageView {
    id: view

    readonly property var ownNames: ({ English: "English", Spanish: "Español", German: "Deutsch" })

    objectName: "LanguageSelect"
    languageToggles: Object.keys(ownNames)

    WindowFrame {
        title: qsTr("Language")
        cardWidth: 420

        onCloseRequested: view.Close()

        Repeater {
            model: view.languageToggles

            Pressable {
                id: toggle

                required property int index
                required property string modelData
                readonly property bool on: index === view.selected

                objectName: modelData
                Layout.fillWidth: true
                implicitHeight: 68
                horizontalPadding: Theme.largeGap
                text: view.ownNames[modelData]
                Accessible.role: Accessible.RadioButton
                Accessible.checked: on

                background: Rectangle {
                    radius: Theme.radius
                    color: toggle.on ? Theme.actionTint : Theme.surface
                    border.width: 2
                    border.color: toggle.on ? Theme.action : Theme.outline
                }
                contentItem: RowLayout {
                    Label { Layout.fillWidth: true; text: toggle.text; font.pixelSize: Theme.headingSize }
                    Icon {
                        name: toggle.on ? "check-circle-fill" : "circle"
                        color: toggle.on ? Theme.action : Theme.mutedInk
                    }
                }

                onClicked: view.SetLanguage(modelData)
            }
        }
        PushButton {
            objectName: "doneButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.smallGap
            text: qsTr("Done")

            onClicked: view.Confirm()
        }
    }
}
