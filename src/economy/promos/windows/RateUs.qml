import QtQuick
import Brimlow.Economy

// Asks for a rating in the store.
RateUsView {
    id: view

    objectName: "RateUs"
    anchors.fill: parent

    PromoFrame {
        title: qsTr("Enjoying Brimlow?")
        picture: "star"
        text: qsTr("A kind word in the store helps other stitchers find us.")
        actionText: qsTr("Rate the game")
        actionIcon: "star-fill"

        onAccepted: view.Confirm()
        onCloseRequested: view.Close()
    }
}
