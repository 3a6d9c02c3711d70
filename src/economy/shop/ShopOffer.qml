import QtQuick
import QtQuick.Layouts
import Brimlow.Kit

// One offer of the shop: a picture, what it is, and its buttons below.
Card {
    id: offer

    default property alias buttons: column.data
    property string artName
    property string title
    property string detail

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    color: Theme.sunken

    ColumnLayout {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.smallGap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Art { name: offer.artName; size: 56 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label { Layout.fillWidth: true; text: offer.title; font.bold: true }
                Label { Layout.fillWidth: true; text: offer.detail; color: Theme.mutedInk; font.pixelSize: Theme.captionSize }
            }
        }
    }
}
