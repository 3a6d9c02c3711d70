import QtQuick
import Brimlow.Economy

// Shares the player's invite link.
PromoView {
    id: view

    objectName: "InvitePromo"
    anchors.fill: parent

    PromoFrame {
        title: qsTr("Stitch together")
        picture: "friends"
        text: qsTr("Send your link to a friend. When they open it, you both get coins.")
        actionText: qsTr("Invite a friend")
        actionIcon: "share-fill"

        onAccepted: {
            view.Invite();
            view.SuccessButNotClosed();
        }
        onCloseRequested: view.Close()
    }
}
