import QtQuick
import Brimlow.Kit
import Brimlow.Framework

// The card of a stacked popup. The stack's overlay does the dimming, and the popup takes the back key.
WindowFrame {
    id: frame

    required property StackedPopup popup

    open: popup.isShow
    dims: false

    onCloseRequested: popup.Close()
    Component.onCompleted: popup.animated = true

    resources: Timer {
        running: frame.popup.closing
        interval: Theme.ease

        onTriggered: frame.popup.DestroyPopup()
    }
}
