import QtQuick
import Brimlow.Kit

// The buttons that float over the board's corner.
Card {
    id: controls

    property bool minimapShown

    signal zoomRequested(bool zoomIn)
    signal fullscreenRequested
    signal minimapRequested

    width: row.width + Theme.smallGap
    height: row.height - Theme.smallGap
    radius: Math.min(height / 2, Theme.radius * 1.5)

    InputBlocker {}
    Row {
        id: row

        anchors.centerIn: parent
        spacing: -4

        IconButton {
            objectName: "zoomOutButton"
            flat: true
            iconName: "dash-lg"
            text: qsTr("Zoom out")

            onClicked: controls.zoomRequested(false)
        }
        IconButton {
            objectName: "zoomInButton"
            flat: true
            iconName: "plus-lg"
            text: qsTr("Zoom in")

            onClicked: controls.zoomRequested(true)
        }
        IconButton {
            objectName: "fullscreenButton"
            flat: true
            iconName: "fullscreen"
            text: qsTr("Whole picture")

            onClicked: controls.fullscreenRequested()
        }
        IconButton {
            objectName: "minimapButton"
            flat: true
            iconName: controls.minimapShown ? "map-fill" : "map"
            text: qsTr("Minimap")
            Accessible.checked: controls.minimapShown

            onClicked: controls.minimapRequested()
        }
    }
}
