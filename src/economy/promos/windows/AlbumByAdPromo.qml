import QtQuick
import Brimlow.Economy

// A new album that watching ads unlocks.
AlbumPromoWindow {
    objectName: "AlbumByAdPromo"
    heading: qsTr("Unlock it for free")
    offersAds: true
}
