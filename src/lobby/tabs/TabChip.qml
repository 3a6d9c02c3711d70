import QtQuick
import QtQuick.Templates as T
import Brimlow.Framework
import Brimlow.Kit

// The button of one page in a row of pages.
Tab {
    id: tab

    objectName: label + "Tab"
    implicitWidth: Math.max(72, buttonNameTxt.implicitWidth + 2 * Theme.gap + 2)
    implicitHeight: Theme.touchTarget
    sound: click

    // A swipe sounds too, so the tab makes the sound and its button is not one of the kit's.
    PlaySound { id: click; clickSound: Sounds.Click_1 }
    T.AbstractButton {
        id: btn

        anchors.fill: parent
        enabled: tab.clickable
        focusPolicy: Qt.NoFocus
        hoverEnabled: false
        scale: down ? 0.95 : 1
        Accessible.role: Accessible.PageTab
        Accessible.name: buttonNameTxt.text

        onClicked: tab.Clicked()

        Rectangle {
            anchors.centerIn: parent
            width: tab.width
            height: 44
            radius: Math.min(height / 2, Theme.radius)
            color: tab.clickable ? Theme.surface : Theme.action
            border.color: tab.clickable ? Theme.sunken : color

            Behavior on color { ColorAnimation { duration: Theme.quick } }
        }
        Label {
            id: buttonNameTxt

            anchors.centerIn: parent
            text: qsTranslate("Terms", tab.label)
            color: tab.clickable ? Theme.mutedInk : Theme.inkOnFill
            font.pixelSize: Theme.bodySize - 2
        }
    }
}
