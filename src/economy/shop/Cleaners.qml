import Brimlow.Economy
import Brimlow.Game

// The cleaner's purchase window.
BoosterPurchase {
    objectName: "Cleaners"
    boosterType: BoosterType.Cleaners
    title: qsTr("Cleaner")
    artName: "cleaner"
    message: qsTr("A cleaner unpicks every mistake at once.")
}
