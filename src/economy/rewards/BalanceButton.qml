import QtQuick
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit

// The coin balance, which opens the shop.
Pressable {
    objectName: "btnBalance"
    implicitWidth: pill.implicitWidth
    text: qsTr("%1 coins. Open the shop").arg(pill.balanceText)

    onClicked: windows.OpenShop(false)

    OpenPopUp { id: windows }
    BalancePill {
        id: pill

        anchors.verticalCenter: parent.verticalCenter
        endMargin: 28

        Icon {
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            name: "plus-circle-fill"
            color: Theme.action
        }
    }
}
