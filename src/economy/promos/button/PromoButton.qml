import QtQuick
import Brimlow.Economy
import Brimlow.Kit

// The lobby's promotion button. It shows once the bundle has given it a preview.
PromoButtonsView {
    id: view

    implicitWidth: 96
    implicitHeight: 92
    previewParent: button

    Pressable {
        id: button

        objectName: "promoButton"
        anchors.fill: parent
        visible: view.preview !== null
        text: qsTr("Offers")

        onClicked: view.OnPointerClick()
    }
}
