import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Lobby

// Shown when the camera or the gallery was refused.
CameraPermissionView {
    id: view

    objectName: "CameraPermission"

    WindowFrame {
        artName: "camera"
        title: qsTr("Allow your photos")
        cardWidth: 440

        onCloseRequested: view.Close()

        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.smallGap
            text: qsTr("To turn a photo into a pattern and to save your finished work, allow the camera and the gallery in the settings.")
            color: Theme.mutedInk
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            objectName: "confirmBTN"
            Layout.fillWidth: true
            iconName: "gear-fill"
            text: qsTr("Open settings")

            onClicked: view.Confirm()
        }
    }
}
