import QtQuick
import Brimlow.Engine
import Brimlow.Kit

// A promotion on the lobby's button, filled by the bundle: the picture "icon" over the text "caption".
Item {
    id: preview

    property var texts: ({})
    property var pictures: ({})

    anchors.fill: parent

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 78
        height: 78
        radius: height / 2

        Rectangle { anchors.fill: parent; anchors.margins: 4; radius: height / 2; color: Theme.rewardTint }
        Image {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            width: 56
            height: 56
            sourceSize.width: Math.ceil(width * Stage.canvasScale)
            sourceSize.height: Math.ceil(height * Stage.canvasScale)
            fillMode: Image.PreserveAspectFit
            source: preview.pictures.icon ?? ""
        }
    }
    Badge {
        objectName: "caption"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: text !== ""
        text: qsTranslate("Terms", preview.texts.caption ?? "")
    }
}
