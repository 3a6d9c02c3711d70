pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Brimlow.Framework
import Brimlow.Kit

// The game's own help, in sections that scroll when they do not fit.
HelpView {
    id: view

    objectName: "Help"

    WindowFrame {
        title: qsTr("Help")
        cardWidth: 520

        onCloseRequested: view.Close()

        Repeater {
            model: view.sections

            ColumnLayout {
                id: section

                required property int index
                required property var modelData

                objectName: "helpSection" + index
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.smallGap
                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    text: section.modelData.title
                    color: Theme.action
                    font.pixelSize: Theme.headingSize
                    Accessible.role: Accessible.Heading
                }
                Repeater {
                    model: section.modelData.entries

                    RowLayout {
                        id: entry

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: Theme.gap

                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: 52
                            implicitHeight: 52
                            radius: width / 2
                            color: Theme.actionTint

                            Art {
                                anchors.centerIn: parent
                                visible: name !== ""
                                name: entry.modelData.art
                                size: 40
                            }
                            Icon {
                                anchors.centerIn: parent
                                visible: name !== ""
                                name: entry.modelData.icon
                                color: Theme.action
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Label { Layout.fillWidth: true; text: entry.modelData.name }
                            Label {
                                Layout.fillWidth: true
                                text: entry.modelData.text
                                font.bold: false
                                font.pixelSize: Theme.captionSize + 2
                                lineHeight: 1.2
                            }
                        }
                    }
                }
            }
        }
        PushButton {
            objectName: "doneButton"
            Layout.fillWidth: true
            text: qsTr("Got it")

            onClicked: view.Close()
        }
    }
}
