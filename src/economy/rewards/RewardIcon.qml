import Brimlow.Kit

// The picture of a wallet currency, by the currency's name.
Art {
    property string rewardId: "Coins"
    // Coins come singly or in heaps.
    property string coinsArt: "coin"

    name: ({ Coins: coinsArt, Shields: "shield", Cleaners: "cleaner", Bombs: "bomb" })[rewardId] ?? ""
}
