import QtQuick
import Brimlow.Kit
import Brimlow.Framework

// The popup manager as a service, with the overlay behind its popups.
PopupManager {
    id: manager

    anchors.fill: parent

    ServiceClassBinder { bindedComponent: manager }
    PopupOverlay {
        id: overlay

        anchors.fill: parent

        Rectangle {
            objectName: "popupOverlay"
            anchors.fill: parent
            visible: overlay.dimming || opacity > 0
            color: Theme.scrim
            opacity: overlay.dimming ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.ease } }

            InputBlocker {
                enabled: overlay.dimming

                onPressed: overlay.OnPointerDown()
            }
        }
    }
}
