import QtQuick
import Brimlow.Framework

// The queued windows and the toast.
PopUpManager {
    id: manager

    anchors.fill: parent
    infoField: Toast {
        text: manager.infoText
        shown: manager.activeInfoField
        standsAt: manager.infoFieldTop
    }
}
