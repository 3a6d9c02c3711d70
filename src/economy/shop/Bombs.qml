import Brimlow.Economy
import Brimlow.Game

// The bomb's purchase window.
BoosterPurchase {
    objectName: "Bombs"
    boosterType: BoosterType.Bombs
    title: qsTr("Bombs")
    artName: "bomb"
    message: qsTr("A bomb stitches a whole patch of the picture.")
}
