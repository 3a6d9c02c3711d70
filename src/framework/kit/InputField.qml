import QtQuick
import QtQuick.Templates as T
import Brimlow.Kit

// A box to type in. Its placeholder is also its accessible name.
T.TextField {
    id: field

    implicitWidth: 120
    implicitHeight: Theme.touchTarget
    padding: Theme.gap - 2
    color: Theme.ink
    selectionColor: Theme.action
    selectedTextColor: Theme.inkOnFill
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.bold: true
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: placeholderText

    background: Rectangle {
        radius: Theme.radius * 0.6
        color: Theme.background
        border.width: 2
        border.color: field.activeFocus ? Theme.action : Theme.outline
    }

    Label {
        anchors.fill: parent
        anchors.margins: field.padding
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        color: Theme.mutedInk
        verticalAlignment: field.verticalAlignment
    }
}
