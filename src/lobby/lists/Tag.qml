import QtQuick
import Brimlow.Kit

// A small pill on a picture, with an icon or a picture before its text.
Rectangle {
    id: tag

    property string text
    property string iconName
    property string artName
    property color ink: Theme.inkOnFill

    implicitWidth: text ? Math.max(implicitHeight, row.implicitWidth + 18) : implicitHeight
    implicitHeight: 30
    radius: height / 2
    color: Theme.action
    // A white pill may lie on a white part of its picture.
    border.color: Theme.outline
    border.width: Qt.colorEqual(color, Theme.surface) ? 1 : 0

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Icon { height: tag.height; visible: name !== ""; name: tag.iconName; color: tag.ink; size: 17 }
        Art { height: tag.height; visible: name !== ""; name: tag.artName; size: 22 }
        Label { height: tag.height; text: tag.text; color: tag.ink; font.pixelSize: Theme.captionSize }
    }
}
