import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Lobby

// The shutter, where there is a camera, and the way to the gallery.
ColumnLayout {
    id: controls

    required property ImportView view

    spacing: Theme.gap

    Item {
        Layout.fillWidth: true
        implicitHeight: shutter.height
        visible: controls.view.hasCamera

        Pressable {
            id: shutter

            objectName: "takePictureButton"
            anchors.centerIn: parent
            width: 92
            height: 92
            text: qsTr("Take a picture")

            background: Rectangle {
                radius: height / 2
                color: Theme.action
                border { color: Theme.actionTint; width: 7 }
            }
            contentItem: Icon { name: "camera-fill"; color: Theme.inkOnFill; size: 36 }

            onClicked: controls.view.OnTakePicture()
        }
        IconButton {
            objectName: "switchCameraButton"
            anchors { left: shutter.right; leftMargin: 2 * Theme.largeGap; verticalCenter: parent.verticalCenter }
            visible: controls.view.canSwitchCamera
            iconName: "arrow-repeat"
            text: qsTr("Switch camera")

            onClicked: controls.view.OnSwitchCamera()
        }
    }
    PushButton {
        objectName: "galleryButton"
        Layout.fillWidth: true
        kind: controls.view.hasCamera ? PushButton.Quiet : PushButton.Action
        iconName: "images"
        text: qsTr("Choose a photo")

        onClicked: controls.view.OnImport()
    }
}
