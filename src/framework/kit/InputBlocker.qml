import QtQuick

// Keeps presses and the wheel from reaching what lies behind it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true

    onWheel: wheel => wheel.accepted = true
}
