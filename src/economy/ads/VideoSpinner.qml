import QtQuick
import Brimlow.Economy
import Brimlow.Kit

// Shows that a video is on its way.
AdsSpinner {
    id: spinner

    objectName: "AdsSpinner"
    anchors.fill: parent

    Rectangle {
        objectName: "spinner"
        anchors.fill: parent
        visible: spinner.shown
        color: Theme.scrim

        InputBlocker {}
        BusyMark { anchors.centerIn: parent }
    }
}
