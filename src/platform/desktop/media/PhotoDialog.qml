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

    Component.onCompleted: dialog.open()

    InputBlocker {}
    BackKeyHandler { onPressed: dialog.reject() }
    FileDialog {
        id: dialog

        objectName: "fileDialog"
        title: qsTranslate("Terms", host.title)
        currentFolder: host.folder
        nameFilters: [`${qsTr("Pictures")} (${host.patterns})`]
        options: FileDialog.HideNameFilterDetails

        onAccepted: host.Finish(selectedFile)
        onRejected: host.Finish("")
    }
}
