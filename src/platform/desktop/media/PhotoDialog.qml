import QtQuick
import QtQuick.Dialogs
import Brimlow.Engine
import Brimlow.Kit
import Brimlow.Platform

// The desktop's file dialog, or Qt's own where there is none.
PhotoDialogHost {
    id: host

    property string title
    property url folder
    property string patterns

    objectName: "PhotoDialog"
    anchors.fill: parent

    Component.onCompleted: {
        // Qt's own dialog marks the chosen row with a pale tint, on which its white text would be lost.
        Window.window.palette.highlightedText = Theme.ink;
        dialog.open();
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    InputBlocker {}
    BackKeyHandler { onPressed: dialog.reject() }
    FileDialog {
        id: dialog

        objectName: "fileDialog"
        title: qsTranslate("Terms", host.title)
        currentFolder: host.folder
        nameFilters: [`${qsTr("Pictures")} (${host.patterns})`]

        onAccepted: host.Finish(selectedFile)
        onRejected: host.Finish("")
    }
}
