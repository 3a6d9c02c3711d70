import QtQuick
import Brimlow.Engine
import Brimlow.Kit
import Brimlow.Lobby

// The live camera, or the chosen photo as coarse as its pattern will be.
Rectangle {
    id: stage

    required property ImportView view

    radius: Theme.radius
    color: Theme.background

    EmptyState {
        objectName: "noCamera"
        anchors.centerIn: parent
        visible: !stage.view.preview && !stage.view.hasCamera && !stage.view.busy
        artName: "camera"
        text: qsTr("No camera was found. Choose a photo from your gallery.")
    }
    Item {
        id: fitterPreview

        anchors.centerIn: parent
        width: Math.min(stage.width - 2 * Theme.gap, (stage.height - 2 * Theme.gap) * stage.view.aspect)
        height: width / stage.view.aspect
        visible: stage.view.preview !== null

        Card { anchors.fill: parent; anchors.margins: -6; radius: 6 }
        TextureView {
            id: cameraPreview

            objectName: "cameraPreview"
            anchors.fill: parent
            texture: stage.view.preview
            mipmap: stage.view.applying
            layer.enabled: stage.view.applying
            layer.textureSize: stage.view.patternSize
        }
    }
    Card {
        anchors.centerIn: parent
        width: 72
        height: 72
        radius: height / 2
        visible: stage.view.preview ? stage.view.busy : stage.view.hasCamera

        BusyMark { anchors.centerIn: parent }
    }
    Art { anchors.centerIn: parent; visible: !stage.view.preview && stage.view.busy; name: "hoop"; size: 120; opacity: 0.4 }
}
