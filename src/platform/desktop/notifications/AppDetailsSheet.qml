import QtQuick
import QtQuick.Layouts
import Brimlow.Kit
import Brimlow.Platform

// Stands for the page that a phone's settings have for each app.
AppDetailsPage {
    id: page

    objectName: "AppDetailsSheet"
    anchors.fill: parent

    WindowFrame {
        title: qsTr("App settings")

        onCloseRequested: page.Close()

        Toggle {
            objectName: "notificationsToggle"
            Layout.fillWidth: true
            iconName: "bell-fill"
            text: qsTr("Notifications")
            on: page.notificationsAllowed

            onClicked: page.ToggleNotifications()
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("On this computer, reminders come while the game is open or minimised.")
            color: Theme.mutedInk
            font.pixelSize: Theme.captionSize
        }
    }
}
