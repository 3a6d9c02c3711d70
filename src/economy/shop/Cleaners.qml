import Brimlow.Economy
import Brimlow.Game

// The cleaner's purchase window.
BoosterPurchase {
    objectName: "Cleaners"
    boosterType: BoosterType.Cleaners
    title: qsTr("Unpick")
    artName: "cleaner"
    message: qsTr("Unpick takes out every mistake at once.")
}
