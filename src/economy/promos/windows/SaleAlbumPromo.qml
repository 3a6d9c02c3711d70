import QtQuick
import Brimlow.Economy

// An album at a discount.
AlbumPromoWindow {
    objectName: "SaleAlbumPromo"
    heading: qsTr("Album sale")
}
