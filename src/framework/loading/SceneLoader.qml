import QtQuick
import Brimlow.Framework
import Brimlow.Kit

// The scene loading service, with the cloth that it draws over the screen.
SceneLoadingHandler {
    id: handler

    anchors.fill: parent
    loaderCanvasGroup: overlay

    ServiceInterfaceBinder {}
    Backdrop {
        id: overlay

        objectName: "loadingOverlay"
        visible: false
        opacity: 0

        InputBlocker {}
        Meter { id: processbar; anchors.centerIn: parent; width: 300; value: handler.progress }
    }
}
