import QtQuick
import QtQuick.Layouts
import Brimlow.Kit

// A row of the profile that opens a window.
Pressable {
    id: link

    property string iconName
    property string note

    Layout.fillWidth: true
    implicitHeight: 68
    horizontalPadding: Theme.largeGap

    background: Card {}
    contentItem: RowLayout {
        spacing: Theme.gap

        Icon { name: link.iconName; color: Theme.action }
        Label { Layout.fillWidth: true; text: link.text }
        Badge { visible: text !== ""; text: link.note }
        Icon { name: "chevron-right"; color: Theme.mutedInk; size: 20 }
    }
}
