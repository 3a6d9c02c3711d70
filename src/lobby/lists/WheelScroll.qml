import QtQuick
import Brimlow.Kit

// Lets the wheel glide a scroll view by a good part of its height, where the view's own steps are tiny.
MouseArea {
    id: area

    required property Flickable view

    function toTop() {
        glide.stop()
        view.cancelFlick()
        view.contentY = view.originY
    }

    parent: view
    anchors.fill: parent
    acceptedButtons: Qt.NoButton

    onWheel: wheel => {
        const from = glide.running ? glide.to : view.contentY
        const end = view.originY + Math.max(0, view.contentHeight - view.height)
        glide.to = Math.max(view.originY, Math.min(from - wheel.angleDelta.y * 1.25, end))
        view.cancelFlick()
        glide.restart()
    }

    NumberAnimation {
        id: glide

        target: area.view
        property: "contentY"
        duration: Theme.ease
        easing.type: Easing.OutCubic
    }
}
