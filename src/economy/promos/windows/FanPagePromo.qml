import QtQuick
import Brimlow.Economy

// Leads to the fan page.
PromoView {
    id: view

    objectName: "FanPagePromo"
    anchors.fill: parent

    PromoFrame {
        title: qsTr("Join the circle")
        picture: "hoop"
        text: qsTr("See what others are stitching, and be the first to hear of new albums.")
        actionText: qsTr("Visit the fan page")
        actionIcon: "box-arrow-up-right"

        onAccepted: view.OpenFanPage()
        onCloseRequested: view.Close()
    }
}
