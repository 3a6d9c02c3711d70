import QtQuick
import Brimlow.Analytics
import Brimlow.App
import Brimlow.Backend
import Brimlow.Economy

// What lasts for the whole run, in front of the scene: the managers, then what they show, back to front.
Item {
    anchors.fill: parent

    GLOBAL {
        // The user manager comes before the backend client, so that it hears of the first login.
        generalModules: [assets, user, backend, firebase, facebook]
        extraModules: [analytics]
    }
    AssetProvider { id: assets }
    UserManager { id: user }
    GSServer { id: backend }
    FirebaseExtension { id: firebase }
    FacebookModule { id: facebook }
    GameAnalytics { id: analytics; appsFlyerDevKey: "brimlowLocalDesktopKey" }
    AdsService {}
    FrameworkServices {}
}
