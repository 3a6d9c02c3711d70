import QtQuick
import Brimlow.Analytics
import Brimlow.App
import Brimlow.Backend
import Brimlow.Economy
import Brimlow.Framework
import Brimlow.Kit
import Brimlow.Lobby

// What lasts for the whole run, in front of the scene: the managers, then what they show, back to front.
Item {
    anchors.fill: parent

    // The launch checks what it waits for once a frame.
    TargetFrameRate { targetFrameRate: 240 }
    DebugLogHandler {}
    Localization {}
    CanvasResizingForTablet {}
    GLOBAL {
        // The user manager comes before the backend client, so that it hears of the first login.
        generalModules: [assets, audio, user, backend, firebase, facebook]
        extraModules: [analytics, promos]
        splashScreen: splash
    }
    AssetProvider { id: assets }
    GameAudio { id: audio }
    UserManager { id: user }
    GSServer { id: backend }
    FirebaseExtension { id: firebase }
    FacebookModule { id: facebook }
    GameAnalytics { id: analytics }
    AdsService {}
    GamePromos { id: promos; parrentForExtraWindows: extraWindows }
    FrameworkServices {}
    ActivityLifecycleCallbacks {}

    SceneLoader {}
    Splash {
        id: splash

        signInControls: PushButton {
            objectName: "facebookLoginButton"
            width: 300
            iconName: "person-circle"
            text: qsTr("Sign in")

            onClicked: facebook.Login()
        }
    }
    WindowQueue {}
    VideoSpinner {}
    Item { id: extraWindows; z: 1; anchors.fill: parent }
}
