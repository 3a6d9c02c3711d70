import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Lobby

// First the camera and the way to the gallery, then the chosen photo with its size and price.
ImportView {
    id: view

    objectName: "Import"
    anchors.fill: parent
    size: 70

    WindowFrame {
        title: qsTr("Your own pattern")
        cardWidth: 500

        onCloseRequested: view.Close()

        ImportPreview { Layout.fillWidth: true; implicitHeight: 400; view: view }
        CameraControls { id: importPanel; visible: !view.applying; enabled: !view.busy; view: view }
        SizeControls { id: applyPanel; visible: view.applying; enabled: !view.busy; view: view }
    }
}
