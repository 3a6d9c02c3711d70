import Brimlow.Economy
import Brimlow.Game

// The shield's purchase window.
BoosterPurchase {
    objectName: "ColorProtection"
    boosterType: BoosterType.ColorProtection
    title: qsTr("Shield")
    artName: "shield"
    message: qsTr("A shield keeps this colour safe from mistakes.")
}
