import QtQuick
import Brimlow.Kit
import Brimlow.Framework
import Brimlow.Backend
import Brimlow.Economy
import Brimlow.Analytics

// The framework's services. The save manager comes before those that load from it.
Item {
    anchors.fill: parent

    SaveManager { ServiceClassBinder {} }
    SkinsManager {
        themesEnabled: true
        ids: ThemeItemId { themeId: "accent"; type: ThemeItemId.Color }
        themes: Skin { name: "Classic"; themeItems: ThemeItem { color: Theme.action } }
    }
    CurrencyManager { currencyTypes: ["tokens"]; ServiceClassBinder {} }

    FirebaseDependencies {}
    FirebaseCloudMessagingManager {}
    FirebaseRemoteConfigManager { onInitActions: remotePacing.visible = true; ServiceClassBinder {} }

    AnalyticsHub {
        platformConfigs: [
            PlatformConfig { platform: "Android"; analyticsSystems: [firebase] },
            PlatformConfig { platform: "iOS"; analyticsSystems: [firebase] }
        ]

        ServiceInterfaceBinder {}
        FirebaseAnalyticSystem { id: firebase }
        PlatformTracker {}
        SessionNumberTracker {}
        AnalyticsTimerTracker {}
        SceneTracker {}
    }

    PopupStack { basePopups: ["RateUsPopup", "RewardAdPopup"]; controlTimeScale: true }
    PopupPromoManager {
        id: promos

        promoConfigs: PopupPromo { placement: "patternFinished"; popup: "RateUsPopup"; oneTimeForSession: true }
    }
    PopupPromoPacer {
        id: pacer

        everyNthPattern: 4
        quietSeconds: 1.2
        // The player has answered the game's own request for a review.
        untilPreference: "ReviewDone"

        onMomentCame: promos.CheckPromo("patternFinished")

        // It applies its values once, so it wakes only when they have been fetched.
        FirebaseRemoteJsonObject {
            id: remotePacing

            visible: false
            targetComponent: pacer
            remoteConfigVar: "PopupPromoPacing"
        }
    }
}
