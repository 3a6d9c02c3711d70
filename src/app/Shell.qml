import QtQuick
import Brimlow.Economy

// What lasts for the whole run, in front of the scene: the managers, then what they show, back to front.
Item {
    anchors.fill: parent

    AdsService {}
}
