import QtQuick
import Brimlow.Economy

// Leads to the page on which notifications are allowed.
PermissionView {
    id: view

    objectName: "NotificationPermission"
    anchors.fill: parent

    PromoFrame {
        title: qsTr("Never miss a gift")
        picture: "bell"
        text: qsTr("With notifications on, we tell you when your daily bonus is ready.")
        actionText: qsTr("Open settings")
        actionIcon: "bell-fill"

        onAccepted: {
            view.OpenNativeAppSettings();
            view.Confirm();
        }
        onCloseRequested: view.Close()
    }
}
