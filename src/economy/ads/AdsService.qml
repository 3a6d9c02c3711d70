import QtQuick
import Brimlow.Economy
import Brimlow.Framework

// The ads service with the adapters that ship. Its place tables are in assets/config/AdsManagerConfig.json.
AdsManager {
    adsPlatformsObjects: [mediation]

    ServiceInterfaceBinder {}
    IronSourceAdsPlatform { id: mediation; appIDAndroid: "brimlow-android"; appIDIos: "brimlow-ios" }
    AdsManagerStich {}
}
