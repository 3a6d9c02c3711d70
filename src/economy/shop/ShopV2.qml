import Brimlow.Economy

// The shop in the tablet's shape.
Shop {
    objectName: "ShopV2"
    wide: true
}
