import QtQuick
import Brimlow.Engine
import Brimlow.Game
import Brimlow.Kit

// The picture, faint where it is still to be stitched, and the frame of the visible area.
MinimapView {
    id: view

    property alias preview: miniMap.texture
    property alias progress: stitches.texture

    objectName: "minimap"
    width: 132
    height: 132

    Card {
        anchors.fill: parent
        anchors.margins: -6
        radius: 10

        InputBlocker {}
    }
    Rectangle { anchors.fill: parent; color: Theme.background }
    TextureView { id: miniMap; anchors.fill: parent; mipmap: true; opacity: 0.55 }
    TextureView { id: stitches; anchors.fill: parent; smooth: false }
    Rectangle {
        id: transformScreen

        objectName: "minimapFrame"
        x: view.screenRect.x - 2
        y: view.screenRect.y - 2
        width: view.screenRect.width + 4
        height: view.screenRect.height + 4
        radius: 4
        color: "transparent"
        border.color: Theme.surface
        border.width: 3.5

        Rectangle {
            anchors.fill: parent
            anchors.margins: 0.75
            radius: 3
            color: "transparent"
            border.color: Theme.ink
            border.width: 2
        }
    }
}
