import QtQuick
import QtQuick.Layouts
import Brimlow.Kit

// A row with a switch. It shows `on` and reports `clicked`; whoever owns the state flips it.
Pressable {
    id: toggle

    property bool on: false
    property string iconName

    scale: 1
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon { visible: name !== ""; name: toggle.iconName; color: Theme.action }
        Label { Layout.fillWidth: true; text: toggle.text }
        Rectangle {
            implicitWidth: 62
            implicitHeight: 36
            radius: height / 2
            color: toggle.on ? Theme.action : Theme.outline

            Behavior on color { ColorAnimation { duration: Theme.quick } }

            Rectangle {
                x: toggle.on ? parent.width - width - y : y
                y: 4
                width: 28
                height: 28
                radius: height / 2
                color: Theme.surface

                Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
            }
        }
    }
}
