import QtQuick
import QtQuick.Layouts
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit

// Says that the coins are too few, and leads to the shop.
WindowView {
    id: view

    objectName: "OutOfCoins"

    OpenPopUp { id: windows }
    PromoFrame {
        title: qsTr("Not enough coins")
        picture: "coins-few"
        text: qsTr("Finish a picture to earn more, or pick up free coins in the shop.")
        actionText: qsTr("Go to the shop")
        actionIcon: "basket2-fill"

        onAccepted: {
            windows.OpenShop(false);
            view.Confirm();
        }
        onCloseRequested: view.Close()
    }
}
