/*
 * Runs the analytics hub and the remote config manager in small scenes, with platform services
 * replaced by fakes. The fakes are provided before the scene is made, and the dependency check
 * stays open until a test answers it, which lets tests look at the time before and after. Results
 * are read from the log of the desktop analytics or from the properties of the scene. Time moves
 * on through the fixture's Step, Advance and PauseFor, so the order of these calls is part of each
 * test.
 */
#include "analytics/hub/AnalyticsHub.h"

#include "backend/remotevalues/FirebaseRemoteConfigManager.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "framework/services/ServiceLocator.h"
#include "platform/IFirebaseApp.h"
#include "platform/IRemoteConfig.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "support/AnalyticsLog.h"
#include "support/GameTest.h"

using namespace Tessaly;
using Analytics::IAnalyticsManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A dependency check that answers when the test says so.
struct SlowCheck : Platform::IFirebaseApp
{
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override { answer = done; }
    // The scene must have asked for the check first; calling an empty std::function throws.
    void Succeed() const { answer(DependencyStatus::Available); }

    std::function<void(DependencyStatus)> answer;
};

class AnalyticsHubTest : public GameTest
{
protected:
    void Start(const QString& trackers = {})
    {
        check = &Platform::Provide<Platform::IFirebaseApp, SlowCheck>();
        // Android is configured twice, and the expected logs fit the later entry: the unlisted
        // system has no mask and would let pl_level_started through.
        Make(R"(AnalyticsHub {
            platformConfigs: [PlatformConfig { platform: "Android"; analyticsSystems: [unlisted] },
                              PlatformConfig { platform: "Android"; analyticsSystems: [failing, firebase] },
                              PlatformConfig { platform: "iOS" }]
            onInitActions: objectName = "started"
            ServiceInterfaceBinder {}
            FirebaseDependencies {}
            FirebaseAnalyticSystem { id: unlisted }
            AppsFlyerAnalyticSystem { id: failing }
            FirebaseAnalyticSystem { id: firebase; eventsMask: ["pl_level_started"] }
            )" +
             trackers + "}");
        // The binder in the scene registers the hub, so it can be fetched only after Make.
        hub = ServiceLocator::Get<IAnalyticsManager>();
        Step();
    }

    void StartReady(const QString& trackers = {})
    {
        Start(trackers);
        check->Succeed();
        // Gives the provider time to start, so that events sent afterwards are delivered within a
        // few frames.
        Advance(3.5);
    }

    /// Without the two events that each start of the provider sends.
    static QStringList Delivered()
    {
        QStringList events = AnalyticsLog("firebase");
        events.removeIf([](const QString& event) { return event == "app_open {}" || event == "login {}"; });
        return events;
    }

    // Both are null until Start has run.
    SlowCheck* check = nullptr;
    IAnalyticsManager* hub = nullptr;
};

TEST_F(AnalyticsHubTest, EventsWaitForTheProviderAndThenArriveOneAFrame)
{
    Start();
    EXPECT_TRUE(Find("started"));
    Analytics::EventParameters parameters;
    parameters.Set("won", true);
    // The log shows this name as a_b_c_d, and the number 2 as an added "value" parameter.
    hub->CustomEvent("a b:c.d", 2, parameters);
    // The log still has "True", so the queued event holds its own copy of the parameters.
    parameters.Set("won", "changed after it was queued");
    hub->LevelStarted(1, "masked");
    // This one is held back too: the mask also catches longer names that begin with its entry.
    hub->CustomEvent("pl_level_started_again", 0, {});
    hub->LevelOpened(1, "easy");
    // Neither a pause nor four more seconds may let events through while the check is unanswered.
    PauseFor(5);
    Advance(4);
    EXPECT_THAT(AnalyticsLog("firebase"), IsEmpty());
    EXPECT_EQ(console.Count("OnSystemInitErrorEvent: The operation is not implemented"), 2);

    check->Succeed();
    // Stops at the first frame with anything in the log, so that just one queued event has arrived
    // beside the provider's own two.
    ASSERT_TRUE(AdvanceUntil([] { return !AnalyticsLog("firebase").isEmpty(); }));
    EXPECT_THAT(AnalyticsLog("firebase"),
                ElementsAre("app_open {}", "login {}", R"(a_b_c_d {"won":"True","value":"2"})"));
    // One more frame brings one more event, the next that the mask lets through.
    Step();
    EXPECT_EQ(AnalyticsLog("firebase").last(), R"(pl_level_opened {"pr_level":1,"pr_level_type":"easy"})");
    // Coming back from the pause logs app_open again.
    PauseFor(5);
    EXPECT_EQ(AnalyticsLog("firebase").last(), "app_open {}");
}

TEST_F(AnalyticsHubTest, FirebaseGetsItsStandardEventAfterTheCustomOne)
{
    StartReady();
    hub->LevelCompleted(3, "easy", 100);
    hub->ShareSuccess("cat", "gallery");
    hub->UserLevelAchieved(4);
    hub->ResourceRemove("coins", 5, "bomb", "booster", "shop");
    Advance(0.1);

    // Each pl_ event is followed by Firebase's own, with the parameters renamed: the placement
    // "gallery" becomes content_type and "cat" becomes item_id.
    QStringList expected{R"(pl_level_completed {"pr_level":3,"pr_level_type":"easy","pr_level_score":100})",
                         R"(level_end {"level_name":3,"success":"true"})",
                         R"(pl_share_success {"pr_content_id":"cat","pr_placement":"gallery"})",
                         R"(share {"content_type":"gallery","item_id":"cat"})",
                         R"(pl_user_level {"value":4})",
                         R"(level_up {"level":4})"};
    // In a debug build the removal of a resource is not expected in the log at all.
    if (!Engine::App::IsDebugBuild()) {
        expected << R"(pl_resources_remove {"pr_currency":"coins","value":5,"pr_content_id":"bomb",)"
                    R"("pr_content_type":"booster","pr_placement":"shop"})"
                 << R"(spend_virtual_currency {"virtual_currency_name":"coins","value":5,"item_id":"bomb",)"
                    R"("item_category":"booster"})";
    }
    EXPECT_EQ(Delivered(), expected);
}

TEST_F(AnalyticsHubTest, NumbersAreWrittenAlikeWhateverTheDevicesLanguage)
{
    // German writes 1.5 as "1,5" and 12000 as "12.000", so a number formatted by the default
    // locale would show. The destructor restores the locale even if the test ends early.
    struct German
    {
        German() { QLocale::setDefault(QLocale::German); }
        ~German() { QLocale::setDefault(before); }
        // Initialised before the constructor's body runs, so it holds the locale from before the
        // change.
        const QLocale before;
    } german;
    StartReady();
    Analytics::EventParameters parameters;
    parameters.Set("share", 1.5F);
    parameters.Set("cells", 1000.0);
    parameters.Set("count", 12000);
    hub->CustomEvent("numbers", 1000, parameters);
    hub->LevelCompleted(3, "easy", 10000);
    Advance(0.1);
    // Parameters of a custom event arrive as quoted text, with 1000.0 as "1000", while those of
    // the level events stay numbers.
    EXPECT_THAT(
        Delivered(),
        ElementsAre(R"(numbers {"share":"1.5","cells":"1000","count":"12000","value":"1000"})",
                    R"(pl_level_completed {"pr_level":3,"pr_level_type":"easy","pr_level_score":10000})",
                    R"(level_end {"level_name":3,"success":"true"})"));
}

TEST_F(AnalyticsHubTest, AnEventThatFailsIsLostAndDeliveryGoesOn)
{
    struct Choosy : Platform::DesktopFirebaseAnalytics
    {
        void LogEvent(const QString& name, const Platform::AnalyticsParameters& parameters) override
        {
            if (name == "bad")
                throw std::runtime_error("refused");
            DesktopFirebaseAnalytics::LogEvent(name, parameters);
        }
    };
    // Provided before the scene starts, so that the analytics system uses this one.
    Platform::Provide<Platform::IFirebaseAnalytics, Choosy>();
    StartReady();
    hub->CustomEvent("bad", 0, {});
    hub->CustomEvent("good", 0, {});
    Advance(0.1);
    // The refused event is neither logged nor tried again, and the one behind it still arrives.
    EXPECT_THAT(Delivered(), ElementsAre(R"(good {"value":"0"})"));
    EXPECT_EQ(console.Count("FirebaseAnalyticSystem Exception"), 1);
}

TEST_F(AnalyticsHubTest, TrackersReportThePlatformScenesAndClicks)
{
    // Gives the scene that is loaded below something to show.
    AddTemplate("Hall", "Item {}");
    StartReady(
        R"(PlatformTracker {} SceneTracker {} PushButton { objectName: "Play"; ButtonClickTracker {} })");
    Press("Play");
    Engine::Scenes::Instance().Load("Hall");
    Advance(0.1);
    EXPECT_THAT(Delivered(), ElementsAre(R"(pl_platform_android {"value":"0"})",
                                         R"(pl_btn_click {"pr_content_id":"Play","value":"0"})",
                                         R"(pl_scene_changed {"pr_content_id":"Hall","value":"0"})"));
}

TEST_F(AnalyticsHubTest, SessionsAndPlayTimeAddUpOverLaunches)
{
    // With three sessions stored, the launches are the fourth, fifth and sixth; the expected log
    // has no start event for the sixth.
    Engine::Preferences::SetInt("sessionsCount", 3);
    for (int launch = 0; launch < 3; ++launch) {
        Open();
        StartReady("SessionNumberTracker {} AnalyticsTimerTracker {}");
        // Two launches stay below a minute and the third passes it (3 * 22 = 66 seconds), so
        // pl_lifetime_1 appears only if play time is kept between launches.
        for (int second = 0; second < 22; ++second)
            Step(1);
    }
    EXPECT_THAT(Delivered(),
                ElementsAre(R"(pl_session_start_4 {"value":"4"})", R"(pl_session_start_5 {"value":"5"})",
                            R"(pl_lifetime_1 {"value":"1"})"));
}

struct FixedRemoteConfig : Platform::IRemoteConfig
{
    void SetDefaults(const QMap<QString, QString>&) override {}
    // The fetch reports a fault at once, yet the tests expect the values, so the manager has to
    // activate them after a failed fetch too.
    void Fetch(std::function<void(Platform::TaskEnd)> done) override { done(Platform::TaskEnd::Faulted); }
    FetchInfo LastFetch() const override { return {}; }
    // Values become visible only here, so a change to onServer has no effect until the next
    // activation.
    void ActivateFetched() override { active = onServer; }
    QString GetValue(const QString& key) const override { return active.value(key); }
    QStringList KeysByPrefix(const QString&) const override { return {}; }

    // Apart from lives, the plain values do not suit the property of the same name: "fast" is no
    // number, "perhaps" no truth value, and motto is empty. In Tuning it is lives that does not
    // fit.
    QMap<QString, QString> onServer{
        {"lives", "7"},        {"speed", "fast"},
        {"hard", "perhaps"},   {"motto", ""},
        {"Greeting", "hello"}, {"Tuning", R"({"speed": 2.5, "hard": true, "lives": "many", "absent": 1})"}};
    QMap<QString, QString> active;
};

class RemoteValuesTest : public GameTest
{
protected:
    QString Values() const { return scene->property("values").toString(); }

    void Start(const QString& component)
    {
        Open();
        check = &Platform::Provide<Platform::IFirebaseApp, SlowCheck>();
        remote = &Platform::Provide<Platform::IRemoteConfig, FixedRemoteConfig>();
        // The component under test sits in an item that stays hidden until the manager has
        // started. The values begin as "3 1 false none", which is what a test sees when nothing
        // was applied.
        scene = Make(R"(Item {
            id: target
            property int lives: 3
            property real speed: 1
            property bool hard: false
            property string motto: "none"
            readonly property string values: [lives, speed, hard, motto].join(" ")
            FirebaseDependencies {}
            FirebaseRemoteConfigManager { updateOnPause: true; onInitActions: loaded.visible = true; ServiceClassBinder {} }
            Item { id: loaded; visible: false; )" +
                     component + "}}");
        Step();
    }

    SlowCheck* check = nullptr;
    FixedRemoteConfig* remote = nullptr;
    QQuickItem* scene = nullptr;
};

TEST_F(RemoteValuesTest, ValuesThatSuitTheirPropertyAreAppliedOnce)
{
    // In turn: only lives fits by name; an unknown field is skipped and motto is filled from
    // Greeting; the JSON object sets speed and hard; without a target nothing changes.
    const std::pair<QString, QString> cases[] = {
        {"FirebaseRemoteFieldAll { targetComponent: target }", "7 1 false none"},
        {R"(FirebaseRemoteFieldByName { targetComponent: target
                remoteVars: [{field_name: "absent", remote_key: "lives"}, {field_name: "motto", remote_key: "Greeting"}] })",
         "3 1 false hello"},
        {R"(FirebaseRemoteJsonObject { targetComponent: target; remoteConfigVar: "Tuning" })",
         "3 2.5 true none"},
        {R"(FirebaseRemoteJsonObject { remoteConfigVar: "Tuning" })", "3 1 false none"}};
    for (const auto& [component, values] : cases) {
        Start(component);
        check->Succeed();
        Advance(1.1);
        EXPECT_EQ(Values(), values);

        // The pause makes the manager fetch again and it then answers 9, but the properties keep
        // the values that were applied first.
        remote->onServer = {{"lives", "9"}};
        PauseFor(5);
        Advance(0.1);
        EXPECT_EQ(FirebaseSDK::FirebaseRemoteConfigManager::GetValue("lives"), "9");
        EXPECT_EQ(Values(), values);
    }
}

TEST_F(RemoteValuesTest, TheManagerGivesUpOnACheckThatTakesMoreThanFiveSeconds)
{
    // An answer after 4.5 seconds still counts; after 5.5 seconds the success comes too late and
    // the properties keep their defaults.
    for (const auto& [seconds, values] : {std::pair{4.5, "7 1 false none"}, {5.5, "3 1 false none"}}) {
        Start("FirebaseRemoteFieldAll { targetComponent: target }");
        Advance(seconds);
        check->Succeed();
        Advance(2);
        EXPECT_EQ(Values(), values);
    }
}

} // namespace
