import QtQuick
import Brimlow.Economy
import Brimlow.Kit

// A section button of the shop, raised and filled while its section is current.
ShopToggleButtonView {
    id: view

    property string text

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight + 4

    PushButton {
        id: button

        y: view.on ? 0 : 4
        width: parent.width
        kind: view.on ? PushButton.Action : PushButton.Quiet
        text: view.text

        onClicked: if (!view.on) view.Toggle(true)
    }
}
