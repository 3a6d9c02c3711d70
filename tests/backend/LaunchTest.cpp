/*
 * Drives whole launches of the game against a desktop backend and checks which stage they reach,
 * what the splash and messages say, and what is saved, logged or uploaded. A case first shapes the
 * backend, the options or a substituted platform service, then launches, steps virtual time until
 * a stage or condition holds, and inspects the result. Where a case calls Open itself, it provides
 * its substitutes after that and before the launch, so the new run picks them up. Some cases put a
 * middleman between game and backend, to make requests hang or fail at a chosen point. Later
 * launches in a case build on what earlier ones left in the data folder and the preferences, so
 * the order of launches matters.
 */
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "backend/firebase/FirebaseMessagingExtension.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "backend/links/DynamicLinkConfig.h"
#include "backend/social/FacebookModule.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "framework/loading/SplashScreen.h"
#include "platform/IDevice.h"
#include "platform/IFirebaseApp.h"
#include "platform/Services.h"
#include "platform/desktop/backend/DesktopBackend.h"
#include "support/Middleman.h"
#include "support/OnlineTest.h"
#include "support/RecordingOpener.h"

#include <thread>

using namespace Assets::Scripts::Firebase;
using namespace Engine;
using namespace testing;

namespace {

// The limit itself still counts as a short pause: 1800 seconds keep the lobby, 1801 reload it.
constexpr qint64 kReloadPauseSeconds = 30 * 60;
// Shown both when the version is too old to play and when a newer one is merely on offer, so a
// case must also look at the stage or the lobby to tell the two apart.
const char* const kUpdateText = "The game has been updated! Please download the latest version.";

/// Answers on a thread of its own, as a phone's service does.
struct ThreadedFirebaseApp : Platform::IFirebaseApp
{
    explicit ThreadedFirebaseApp(DependencyStatus answer) : status(answer) {}
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override
    {
        // The callback runs on another thread but has finished when this returns, because of the
        // join. A callback that waited for the calling thread would therefore hang both.
        std::thread(done, status).join();
    }
    DependencyStatus status;
};

/// The real backend, but the account's details never come: each request for them ends in an error.
struct AccountlessBackend : Platform::DesktopBackend
{
    using DesktopBackend::DesktopBackend;
    void GetAccountDetails(Handler handler) override
    {
        // The real request is still made and its reply is thrown away, so the error arrives when
        // the answer would have, not at once. The handler is copied into the callback because it
        // has to outlive this call.
        DesktopBackend::GetAccountDetails([handler](const Platform::BackendReply&) {
            if (handler)
                handler({Json::Object({{"error", Json::Object({{"code", "Timeout"}})}})});
        });
    }
};

/// The real backend, but a segment request is never answered, as by a backend that is slow to.
struct SegmentlessBackend : Platform::DesktopBackend
{
    using DesktopBackend::DesktopBackend;
    void LogEvent(const QString& key, const Json& attributes, Handler handler) override
    {
        // The handler is dropped without a call, so the launch has to end this wait by itself.
        // Other events reach the real backend with their handlers.
        if (key == "SetSegmentsSet")
            ++segmentRequests;
        else
            DesktopBackend::LogEvent(key, attributes, std::move(handler));
    }
    // Tells a launch that never asked for segments from one that asked and got no answer.
    int segmentRequests = 0;
};

class LaunchTest : public OnlineTest
{
protected:
    // A fresh fixture is built for each test, so this runs before the body of every case, those of
    // derived fixtures included.
    LaunchTest() { backend.ClearPromotions(); }

    // The tests take null to mean that the player has not been let into the lobby.
    static QQuickItem* Lobby() { return Scenes::Instance().ActiveRoot(); }
    // A file that cannot be read comes back empty, so counting or searching in it finds nothing
    // instead of failing.
    QByteArray DataFile(const QString& path) const
    {
        return Files::Read(options.dataFolder + "/" + path).value_or("");
    }
    // The user ID names both the folder and the file: for "u1" the path ends in uploads/u1/u1.txt.
    // UserManager must therefore already hold the player's ID when this is called.
    QByteArray UploadedLog() const
    {
        const QString userId = UserManager::Info().userId;
        return Files::Read(backend.DataFolder() + "/uploads/" + userId + "/" + userId + ".txt").value_or("");
    }
};

TEST_F(LaunchTest, TheBuiltInBackendKnowsThePlayerAndTheWalletAtTheSecondLaunch)
{
    // Has to happen before Open, so that the run starts with the game's own backend in place of
    // the fixture's.
    options.backend.clear();
    Open();
    Launch();
    const auto* splash = Find<SplashScreen>("SplashScreen");
    ASSERT_TRUE(WaitForStage(LaunchStages::Done));
    EXPECT_EQ(Scenes::Instance().ActiveName(), "MenuScene");
    EXPECT_DOUBLE_EQ(splash->Progress(), 1);
    // The renderer's warm-up lasts only while the launch waits.
    EXPECT_FALSE(splash->WarmingUp());
    EXPECT_TRUE(UserManager::FirstSession());
    const QString userId = UserManager::Info().userId;
    EXPECT_FALSE(userId.isEmpty());
    EXPECT_EQ(Preferences::GetString("UserIdCached"), userId);
    UserManager::UseCurrency("Coins", 70, "test");
    // Gives the spending time to be handled before the relaunch cuts the session off.
    Advance(0.1);

    Relaunch();
    EXPECT_FALSE(UserManager::FirstSession());
    EXPECT_EQ(UserManager::Info().userId, userId);
    // 230 coins are left of 300 after the 70 spent in the first session. A wallet read anew
    // without that spending would show 300 again.
    EXPECT_EQ(UserManager::Info().currencies, (Wallet{230, 3, 3, 3}));
    EXPECT_EQ(console.Count("No internet connection!"), 0);
    // The console is counted over both launches: one registration for each. The Facebook event
    // below is counted in a file that also spans both, and must be there once, since the second
    // launch is no longer the first session.
    EXPECT_EQ(console.Count("FCM:{\"registrationId\""), 2);
    EXPECT_EQ(DataFile("analytics/facebook.jsonl").count("fb_mobile_first_app_launch"), 1);

    // Saved first, so that the file searched below holds the log of this session too, not just an
    // earlier state of it.
    GLOBAL::SaveLog();
    for (const QString& secret :
         {Platform::Get<Platform::IDevice>().UniqueIdentifier(), *FirebaseMessagingExtension::Token}) {
        EXPECT_EQ(console.Count(secret), 0);
        EXPECT_FALSE(DataFile("Data/logs.json").contains(secret.toUtf8()));
    }
}

TEST_F(LaunchTest, EachStepOfTheLaunchWaitsAsLongAsItMustAndMovesTheSplashOnce)
{
    using Status = Platform::IFirebaseApp::DependencyStatus;
    struct Step
    {
        double at;
        LaunchStages stage;
        double progress;
    };
    // Without remote configuration there are no segments, and the launch waits out its budget for it;
    // with it, the launch waits so long for the segments' answer.
    const std::tuple<Status, double, int> cases[] = {
        {Status::UnavailableOther, 2, 0},
        {Status::Available, 0.05, 1},
    };
    // This launch serves to have a GLOBAL instance whose modules can be counted, and it leaves a
    // returning player behind for the launches in the loop.
    LaunchAs(Player::Returning);
    auto modules = qvariant_cast<QQmlListProperty<Module>>(GLOBAL::instance->property("generalModules"));
    const int general = static_cast<int>(modules.count(&modules));
    ASSERT_GT(general, 0);
    // One step at stage None, one for each general module, and the seven stages listed last. With
    // 5 general modules that makes 13 steps, which is also the length of the stages vector. A
    // stage added to the launch changes both this number and the list.
    const int total = general + 8;
    std::vector<LaunchStages> stages{LaunchStages::None};
    stages.insert(stages.end(), general, LaunchStages::GeneralModulesInitStarted);
    stages.insert(stages.end(),
                  {LaunchStages::GeneralModulesInitted, LaunchStages::Segmentated,
                   LaunchStages::ConfigsUpdated, LaunchStages::ExtraModulesInitted,
                   LaunchStages::ExtraModulesInitted, LaunchStages::ExtraModulesInitted, LaunchStages::Done});

    for (const auto& [firebase, segmentsWait, segmentRequests] : cases) {
        SCOPED_TRACE(segmentsWait);
        Open();
        Platform::Provide<Platform::IFirebaseApp, ThreadedFirebaseApp>(firebase);
        const auto& segmentless = Platform::Provide<Platform::IBackend, SegmentlessBackend>(backend.Url());
        // Built from the session of the backend just provided, so it has to come after it.
        Platform::Provide<Platform::IReachability, Platform::DesktopReachability>(segmentless.Session());
        Launch();
        const auto* splash = Find<SplashScreen>("SplashScreen");
        ASSERT_TRUE(splash);
        std::vector<Step> steps;
        // The signal also tells of changes other than progress, so a step is recorded only when
        // the progress differs from the last one recorded. Two moves to the same value would count
        // as one.
        QObject::connect(splash, &SplashScreen::changed, [&] {
            if (steps.empty() || splash->Progress() != steps.back().progress)
                steps.push_back({Time::RealNow(), GLOBAL::instance->CurrentStage(), splash->Progress()});
        });
        ASSERT_TRUE(WaitForStage(LaunchStages::Done));
        // Without Firebase the request must not go out at all; with it, it goes out once and stays
        // unanswered.
        EXPECT_EQ(segmentless.segmentRequests, segmentRequests);

        std::vector<LaunchStages> stepped;
        for (const Step& step : steps)
            stepped.push_back(step.stage);
        // An assertion that ends the test, because the loop and the lambda below index and search
        // the steps and rely on their number and order.
        ASSERT_EQ(stepped, stages);
        for (int step = 0; step < total; ++step)
            EXPECT_DOUBLE_EQ(steps[step].progress, (step + 1.0) / total) << "step " << step;
        // A step is recorded when the stage's progress is reached, so the time since the step
        // before it is how long that stage took. The step before exists because the first one has
        // stage None, which is never asked for here.
        const auto lasted = [&](LaunchStages stage) {
            const auto end = std::ranges::find(steps, stage, &Step::stage);
            return end->at - std::prev(end)->at;
        };
        // A wait ends on a frame, so it may run over by up to two of them, while the lower bound
        // allows for rounding only. A wait of 2 seconds may thus last from 1.999999 seconds to 2
        // seconds and two frames.
        const double slack = 2 * kFrame;
        EXPECT_THAT(lasted(LaunchStages::Segmentated),
                    AllOf(Ge(segmentsWait - 1e-6), Le(segmentsWait + slack)));
        // The configuration stage takes one second in both cases, however long the segments were
        // waited for.
        EXPECT_THAT(lasted(LaunchStages::ConfigsUpdated), AllOf(Ge(1 - 1e-6), Le(1 + slack)));
    }
}

TEST_F(LaunchTest, TheSplashFadesWithItsBarAsFullAsItsPercentage)
{
    Open();
    Launch();
    // A guarded reference, because the splash may be destroyed while it fades; the checks below
    // see it turn null where a plain pointer would dangle.
    const Engine::Ref<SplashScreen> splash = Find<SplashScreen>("SplashScreen");
    ASSERT_TRUE(AdvanceUntil([&] { return splash && splash->state() == "Inited"; }));
    // Looks at up to three frames of the fade and stops early once the splash is gone or hidden,
    // since its children can then no longer be looked up.
    for (int frame = 0; frame < 3 && splash && splash->isVisible(); ++frame) {
        EXPECT_EQ(TextOf("SplashScreen/progressBarText"), "Loading 100%");
        EXPECT_DOUBLE_EQ(Find("SplashScreen/progressBar")->property("value").toDouble(), 1) << frame;
        Step();
    }
}

TEST_F(LaunchTest, AnAccountThatNeverArrivesLeavesTheCachedPlayerAsItWasAndTheWalletAtZero)
{
    // Puts a user ID into the preferences, which the failed launch below must leave in place.
    LaunchAs(Player::Returning);
    const QString userId = UserManager::Info().userId;
    Open();
    const auto& accountless = Platform::Provide<Platform::IBackend, AccountlessBackend>(backend.Url());
    Platform::Provide<Platform::IReachability, Platform::DesktopReachability>(accountless.Session());
    Launch();
    // Waits until the account's answer has been logged, so the checks are not made while the
    // request is still on its way.
    ASSERT_TRUE(AdvanceUntil([this] { return console.Count("GetUserInfo:") > 0; }));
    ASSERT_TRUE(WaitForStage(LaunchStages::Done));
    // The session has no user ID, yet the cached one stays: an error must not overwrite what the
    // device remembers about its player.
    EXPECT_EQ(UserManager::Info().userId, "");
    EXPECT_EQ(Preferences::GetString("UserIdCached"), userId);
    EXPECT_EQ(UserManager::Info().currencies, Wallet());
    EXPECT_EQ(TextOf("btnBalance/balanceTxt"), "0");
}

TEST_F(LaunchTest, ThePushTokenReachesTheBackendAsItIsAndTheLogOnlyMasked)
{
    LaunchAs(Player::Returning);
    const QString token = *FirebaseMessagingExtension::Token;
    ASSERT_FALSE(token.isEmpty());
    // The game's own registration has to be there before the test posts the same token, or the
    // test would be the one to create it.
    ASSERT_TRUE(AdvanceUntil([this] { return console.Count("FCM:{\"registrationId\"") == 1; }));

    // The backend keeps one registration for each token, so the same token finds the game's.
    const Json registered =
        backend.AsPlayer("/push/registrations", Json::Object({{"deviceOS", "FCM"}, {"pushId", token}}));
    EXPECT_EQ(console.Count("FCM:" + registered.Text()), 1);
    EXPECT_EQ(console.Count(token), 0);
    // Shows that the token was logged in masked form. Without this, the check above would also
    // hold if it had never been logged.
    EXPECT_GT(console.Count(Console::Masked(token)), 0);
}

TEST_F(LaunchTest, WaitsWithAMessageWhileTheBackendIsDownAndGoesOnByItself)
{
    backend.Stop();
    Launch();
    Advance(5);
    EXPECT_TRUE(ShowsText("No internet connection!"));
    // Not even the first stage has begun, so nothing has been started that would need the backend.
    EXPECT_EQ(GLOBAL::instance->CurrentStage(), LaunchStages::None);

    backend.Start();
    ASSERT_TRUE(WaitForStage(LaunchStages::Done));
    EXPECT_FALSE(ShowsText("No internet connection!"));
}

TEST_F(LaunchTest, LosingTheBackendOnTheWayDoesNotSlipPastTheVersionGate)
{
    backend.SetConfig("MinVersion", "99");
    Launch();
    // The backend goes away at this point because the login is over but the version has not been
    // judged yet.
    ASSERT_TRUE(WaitForStage(LaunchStages::GeneralModulesInitted));
    backend.Stop();
    Advance(10);
    EXPECT_EQ(Lobby(), nullptr);

    backend.Start();
    EXPECT_TRUE(WaitForStage(LaunchStages::BadVersion));
}

/// The launch through a middleman, which can fall silent or refuse.
class SilentBackendLaunch : public LaunchTest
{
protected:
    SilentBackendLaunch()
    {
        // The middleman is a member, so it is already listening when the constructor's body runs,
        // and Open then starts the game with its address instead of the backend's.
        options.backend = middleman.Url();
        Open();
    }

    // Forwards to the port of the base class's backend, which exists by now because bases are
    // built before members.
    Middleman middleman{backend.Url().port()};
};

TEST_F(SilentBackendLaunch, ABackendThatFallsSilentAfterTheLoginIsWaitedForOnlyAWhileAndTheGateStands)
{
    // The stage that the silent launch reaches by itself: the lobby of the first case, which only loads,
    // has to wait for the silent requests in virtual time.
    const std::tuple<const char*, LaunchStages, LaunchStages> cases[] = {
        {"", LaunchStages::ExtraModulesInitted, LaunchStages::Done},
        {"99", LaunchStages::BadVersion, LaunchStages::BadVersion},
    };
    for (const auto& [minVersion, silentEnd, end] : cases) {
        SCOPED_TRACE(minVersion);
        backend.SetConfig("MinVersion", minVersion);
        // The first launch of each case runs undisturbed to its end, so that the second, silenced
        // one has a saved configuration to be judged by.
        Open();
        Launch();
        ASSERT_TRUE(WaitForStage(end));

        Open();
        Launch();
        ASSERT_TRUE(WaitForStage(LaunchStages::GeneralModulesInitted));
        middleman.SetMode(Middleman::Mode::Silent);
        // Requests to a silent backend stay pending, so the fixture must not hold virtual time
        // until they finish, or the launch's own time limits would never run out. It is set back
        // together with the mode.
        waitsForPendingWork = false;
        EXPECT_TRUE(WaitForStage(silentEnd, 10)) << console.Lines().join('\n').toStdString();
        middleman.SetMode(Middleman::Mode::Pass);
        waitsForPendingWork = true;
        EXPECT_TRUE(WaitForStage(end));
    }
}

TEST_F(SilentBackendLaunch, ARefusedConfigurationIsNoAnswerAndTheSavedOneJudges)
{
    // A returning player whom the gate turned away at the run before.
    backend.SetConfig("MinVersion", "99");
    Launch();
    ASSERT_TRUE(WaitForStage(LaunchStages::BadVersion));

    const std::pair<int, const char*> refusals[] = {
        {503, "<html><body>Service Unavailable</body></html>"},
        {500, R"({"error":"the database is locked"})"},
    };
    for (const auto& [status, body] : refusals) {
        SCOPED_TRACE(status);
        // The property sets are refused in every launch of this loop, so the verdict can only come
        // from the configuration saved by the launch above. One refusal has a body that is not
        // JSON, the other has valid JSON that holds no configuration; neither may replace the
        // saved one.
        middleman.Refuse("/property-sets/", status, body);
        Open();
        Launch();
        EXPECT_TRUE(WaitForStage(LaunchStages::BadVersion)) << console.Lines().join('\n').toStdString();
        EXPECT_TRUE(ShowsText(kUpdateText));
        EXPECT_EQ(Lobby(), nullptr);
    }
}

TEST_F(SilentBackendLaunch, AFirstLaunchWaitsForTheConfigurationAndTellsThePlayer)
{
    const char* const trouble = "The game's server does not answer. The game keeps trying, and goes on by "
                                "itself as soon as it answers.";
    using Mode = Middleman::Mode;
    // The backend fails the configuration from the launch on, or fails after the login.
    const std::tuple<const char*, int, Mode> cases[] = {
        {"503", 503, Mode::Pass},
        {"500", 500, Mode::Pass},
        {"silent", 0, Mode::Silent},
        {"gone", 0, Mode::Gone},
    };
    backend.SetConfig("MinVersion", "99");
    int run = 0;
    for (const auto& [name, status, mode] : cases) {
        SCOPED_TRACE(name);
        // Each run gets an empty folder, so no saved configuration can stand in for the missing
        // one. The path grows with each run: the first uses /1, the second /1/2, the third /1/2/3.
        options.dataFolder += QString("/%1").arg(++run);
        ASSERT_TRUE(QDir().mkpath(options.dataFolder));
        // Only the cases with a status set up a refusal; the other two fail through the
        // middleman's mode. The 500 comes with a JSON body and the 503 with none.
        middleman.Refuse(status ? "/property-sets/" : "", status, status == 500 ? R"({"error":"down"})" : "");
        Open();
        Launch();
        ASSERT_TRUE(WaitForStage(LaunchStages::GeneralModulesInitted));
        middleman.SetMode(mode);
        waitsForPendingWork = mode != Mode::Silent;
        // Checked after 4 seconds and again after 34: a short delay passes without a word, a long
        // one is told. The message must not appear early, or every slow answer would alarm the
        // player.
        Advance(4);
        EXPECT_FALSE(ShowsText(trouble));
        Advance(30);
        // With no configuration, saved or received, the launch has nothing to judge the version
        // by, so it stays at this stage instead of letting the player in.
        EXPECT_EQ(GLOBAL::instance->CurrentStage(), LaunchStages::ConfigsUpdated);
        EXPECT_TRUE(ShowsText(trouble));
        EXPECT_TRUE(Find("SplashScreen/quitButton"));

        middleman.Refuse("");
        middleman.SetMode(Mode::Pass);
        waitsForPendingWork = true;
        EXPECT_TRUE(WaitForStage(LaunchStages::BadVersion, 20));
        // The message may take up to a second to leave after the answer has come.
        EXPECT_TRUE(AdvanceUntil([&] { return !ShowsText(trouble); }, 1));
    }

    // A folder of its own again, so that this launch too has to wait, long enough for the quit
    // button to show.
    options.dataFolder += "/quit";
    ASSERT_TRUE(QDir().mkpath(options.dataFolder));
    Open();
    Launch();
    ASSERT_TRUE(WaitForStage(LaunchStages::GeneralModulesInitted));
    middleman.SetMode(Mode::Gone);
    ASSERT_TRUE(WaitFor("SplashScreen/quitButton", 20));
    Press("SplashScreen/quitButton");
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(SilentBackendLaunch, ALoginThatTheBackendHoldsUpIsToldOfToo)
{
    const char* const trouble = "The game's server does not answer. The game keeps trying, and goes on by "
                                "itself as soon as it answers.";
    const char* const unreachable = "No internet connection!";
    using Mode = Middleman::Mode;
    // A backend that never answers, one that cannot be reached, whose connection's own message says so, and
    // one that answers every login with an error.
    const std::tuple<const char*, Mode, int, const char*> cases[] = {
        {"silent", Mode::Silent, 0, trouble},
        {"gone", Mode::Gone, 0, unreachable},
        {"refused", Mode::Pass, 503, trouble},
    };
    int run = 0;
    for (const auto& [name, mode, status, told] : cases) {
        SCOPED_TRACE(name);
        options.dataFolder += QString("/%1").arg(++run);
        ASSERT_TRUE(QDir().mkpath(options.dataFolder));
        Open();
        // Set before the launch, so the login itself is held up, unlike in the case above, where
        // the trouble begins after it.
        middleman.SetMode(mode);
        middleman.Refuse(status ? "/auth/" : "", status);
        waitsForPendingWork = mode != Mode::Silent;
        Launch();
        Advance(4);
        EXPECT_FALSE(ShowsText(trouble));
        Advance(30);
        // Compares by the order in which the stages are declared, so that order has to follow the
        // launch.
        EXPECT_LT(GLOBAL::instance->CurrentStage(), LaunchStages::GeneralModulesInitted);
        EXPECT_TRUE(ShowsText(told));
        // Compares the two pointers, not their texts, which works because the table holds the
        // pointer trouble itself. In the "gone" case the message about the connection is up, so
        // this one must be absent.
        EXPECT_EQ(ShowsText(trouble), told == trouble) << "one message at a time";

        middleman.Refuse("");
        middleman.SetMode(Mode::Pass);
        waitsForPendingWork = true;
        EXPECT_TRUE(WaitForStage(LaunchStages::Done, 40));
        EXPECT_FALSE(ShowsText(trouble));
    }
}

// Needs no game or backend, hence no fixture. Parts compare as numbers, so 1.10 is not lower than
// 1.9 although it would sort first as text. When the common parts are equal the shorter version is
// lower: 1.2 is below 1.2.0. Against an empty or unreadable version nothing is lower, so such a
// setting turns no player away.
TEST(GeneralConfigTest, VersionsCompareAsNumbersAndThenByLength)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.9.9", "2.0", true}, {"1.10", "1.9", false}, {"1.2", "1.2.0", true}, {"1.2.0", "1.2", false},
        {"1.2", "1.2", false},  {"1.2", "", false},     {"1.2", "soon", false},
    };
    for (const auto& [ours, other, lower] : cases)
        EXPECT_EQ(GeneralConfig::IsLower(ours, other), lower) << ours << " against " << other;
}

TEST_F(LaunchTest, ATooOldVersionIsSentToTheStoreAndNeverReachesTheLobby)
{
    // Keeps the addresses in a list that the test can read.
    const auto& links = Platform::Provide<Platform::ILinkOpener, RecordingOpener>();
    backend.SetConfig("MinVersion", "99");
    Launch();
    ASSERT_TRUE(WaitForStage(LaunchStages::BadVersion));
    Press("SystemMessage/confirmBTN");
    EXPECT_THAT(links.opened, ElementsAre("market://details?id=com.tessaly.brimlow"));

    // Twice the pause that reloads a lobby. Coming back after it must lead to the same message,
    // not around the gate.
    PauseFor(2 * kReloadPauseSeconds);
    Advance(2);
    EXPECT_TRUE(ShowsText(kUpdateText));
    EXPECT_EQ(Lobby(), nullptr);
}

TEST_F(LaunchTest, ANewerVersionIsOnlyOffered)
{
    // MinVersion is left alone, so the same text is an offer here and not a gate.
    backend.SetConfig("AvailableVersion", "99");
    LaunchAs(Player::Returning);
    EXPECT_TRUE(ShowsText(kUpdateText));
}

TEST_F(LaunchTest, ABannedPlayerCanOnlyWriteToSupport)
{
    const auto& links = Platform::Provide<Platform::ILinkOpener, RecordingOpener>();
    // The version is too old as well, so this also checks that the ban's message takes precedence
    // over the one about the update.
    backend.SetConfig("MinVersion", "99");
    backend.SetConfig("AvailableVersion", "Banned");
    Launch();
    ASSERT_TRUE(WaitForStage(LaunchStages::BadVersion));
    EXPECT_TRUE(ShowsText("This account restricted! Please, contact Support"));

    Press("SystemMessage/confirmBTN");
    // Ends the test unless there is exactly one address, as the next check reads the first. In it,
    // %3A and %20 are the encoded colon and space of "CachedId: ", and the user ID follows as it
    // is.
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_THAT(links.opened[0].toStdString(),
                AllOf(StartsWith("mailto:support@example.com?subject=Support&body=%20%0A"),
                      HasSubstr("CachedId%3A%20" + UserManager::Info().userId.toStdString())));
    EXPECT_TRUE(AdvanceUntil(App::IsQuitting, 1));
    // The log is uploaded even for a player who never gets past the gate.
    EXPECT_TRUE(UploadedLog().contains("ExtraModulesInitted"));
}

TEST_F(LaunchTest, RemoteModesApplyUntilThePlayerHasChosen)
{
    backend.SetRemoteValue("HoldMode", "only here");
    backend.SetRemoteValue("Restricted", "ON");
    LaunchAs(Player::Returning);
    EXPECT_TRUE(GLOBAL::OneHand());

    // The player's own choice outlasts the relaunch although the remote value has not changed.
    // Restricted, which the player has not touched, still follows the remote value.
    GLOBAL::SetOneHand(false);
    Relaunch();
    EXPECT_FALSE(GLOBAL::OneHand());
    EXPECT_TRUE(GLOBAL::Restricted());
}

TEST_F(LaunchTest, ALongPauseReadsEverythingAgainAndReloadsTheLobby)
{
    LaunchAs(Player::Returning);
    // Turns null when the lobby is destroyed, which is how the test recognises a reload.
    const Engine::Ref<QQuickItem> firstLobby = Lobby();
    // Changed before the short pause, so that the values are already waiting when the long one
    // makes the game read again.
    backend.SetWallet({.Coins = 7});
    backend.SetConfig("BombSize", 20);
    PauseFor(kReloadPauseSeconds);
    Advance(1);
    EXPECT_TRUE(firstLobby);

    PauseFor(kReloadPauseSeconds + 1);
    ASSERT_TRUE(AdvanceUntil([&] { return !firstLobby && !GLOBAL::instance->IsLoading(); }));
    EXPECT_EQ(UserManager::Info().currencies.Coins, 7);
    // Waited for separately, since the configuration may arrive after the loading has ended.
    EXPECT_TRUE(AdvanceUntil([] { return GeneralGameConfig::Instance().Value().BombSize == 20; }));

    // Without a backend the account never arrives, and the wait for it must end.
    const Engine::Ref<QQuickItem> secondLobby = Lobby();
    backend.Stop();
    PauseFor(kReloadPauseSeconds + 1);
    Advance(1);
    // A reload shows no percentage, unlike a launch.
    EXPECT_EQ(TextOf("SplashScreen/progressBarText"), "Loading");
    EXPECT_TRUE(AdvanceUntil([&] { return !secondLobby && !GLOBAL::instance->IsLoading(); }, 20));
    EXPECT_FALSE(Find("SplashScreen"));
}

TEST_F(LaunchTest, AnAwaitedOrMissingConfigurationIsReportedOnceHoweverOftenItIsRead)
{
    LaunchAs(Player::Returning);
    ScriptableDI<Wallet> absent("Absent", ScriptableSaveOption::ConfigGamesparks);
    // Gives two counts: how often a configuration was reported as still to come, and how often as
    // missing.
    const auto reports = [&] {
        return std::array{console.Count("will be loaded later"),
                          console.Count("GeneralGameConfig value returned null")};
    };
    const int waits = reports()[0];

    GSServer::instance->UpdateData();
    // Twenty reads with a frame after every fifth, so some fall before the new configuration
    // arrives and some may fall after it. The reload may add one report of waiting, and the absent
    // value one of each kind, not twenty.
    for (int read = 0; read < 20; ++read) {
        EXPECT_TRUE(GeneralGameConfig::Instance().Value().ShowTutorial);
        absent.Value();
        if (read % 5 == 4)
            Step();
    }
    // Awaited, it is no fault, neither at the launch nor after the reload.
    EXPECT_THAT(reports(), ElementsAre(waits + 1, 0));
    EXPECT_EQ(console.Count("not ContainsKey Absent"), 1);
    EXPECT_EQ(console.Count("Absent value returned null"), 1);
}

TEST_F(LaunchTest, LoginFBHoldsOnlyAReturningPlayerWhoIsNotSignedIn)
{
    backend.SetConfig("LoginFB", true);
    // LoginFB is already on here, yet the first session gets through without signing in.
    LaunchAs(Player::FirstSession);
    const QString userId = UserManager::Info().userId;

    Open();
    Launch();
    Press("facebookLoginButton");
    Press("LocalSignIn/cancelButton");
    Advance(2);
    // Cancelling the sign-in counts as not signed in, so the launch stays where it was and the
    // button can be pressed again.
    EXPECT_EQ(GLOBAL::instance->CurrentStage(), LaunchStages::ConfigsUpdated);
    EXPECT_FALSE(FacebookModule::WasLogged());
    Press("facebookLoginButton");
    Press("LocalSignIn/signInButton");
    ASSERT_TRUE(WaitForStage(LaunchStages::Done));

    // The sign-in, not the device, now finds the account.
    QFile::remove(options.dataFolder + "/device-id");
    Relaunch();
    EXPECT_EQ(UserManager::Info().userId, userId);
    EXPECT_TRUE(UserManager::Info().externalIds.contains("FB"));

    // The same button signs out a player who is signed in.
    UserManager::instance->FB_LoginBtn();
    EXPECT_FALSE(UserManager::fb_logged());
    EXPECT_FALSE(FacebookModule::WasLogged());
}

TEST_F(LaunchTest, RemoteValuesFallBackToTheirDefaultsOrToNothing)
{
    using Status = Platform::IFirebaseApp::DependencyStatus;
    // Content that cannot be parsed makes the fetch fail. Before the launch a value is empty;
    // after the failed fetch it is the built-in default.
    backend.WriteContent("remote-config.json", "broken");
    Platform::Provide<Platform::IFirebaseApp, ThreadedFirebaseApp>(Status::Available);
    EXPECT_EQ(FirebaseRemoteConfigExtension::GetValue("test_key"), "");
    LaunchAs(Player::Returning);
    EXPECT_EQ(console.Count("Fetch failed for unknown reason"), 1);
    EXPECT_EQ(FirebaseRemoteConfigExtension::GetValue("test_key"), "test value");

    Open();
    Platform::Provide<Platform::IFirebaseApp, ThreadedFirebaseApp>(Status::UnavailableOther);
    LaunchAs(Player::Returning);
    EXPECT_EQ(console.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    // Without Firebase's dependencies not even the default is available.
    EXPECT_EQ(FirebaseRemoteConfigExtension::GetValue("test_key"), "");
}

TEST_F(LaunchTest, AShortLinkOpensAsItsLongAddress)
{
    QString shortLink;
    // The link comes through a callback, so the step below has to run before shortLink is read.
    DynamicLinkConfig::Instance().CreateLink("type=invite&id=42",
                                             [&](const QString& link) { shortLink = link; });
    Step();
    ASSERT_TRUE(shortLink.startsWith("https://links.example.com/"));

    // Set before Open, so that the next run starts from the link. The one module is enough to
    // receive it, without a whole launch.
    options.link = shortLink;
    Open();
    Make<Module>("FirebaseExtension {}")->Init();
    Step();
    const QString longLink = "https://example.com/brimlow?type=invite&id=42";
    DynamicLinkConfig& links = DynamicLinkConfig::Instance();
    EXPECT_THAT(links.ReceivedStrings(), ElementsAre(longLink));

    int told = 0;
    // Assigned after the first link has arrived, so only the repeated one is counted. A repeated
    // link is announced again but stored once.
    links.OnLinkReceived = [&](const QString&) { ++told; };
    links.AddLink(longLink);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(links.ReceivedStrings().size(), 1);

    backend.Stop();
    // With the backend down the callback must not be called at all; if it were, the test would
    // fail.
    links.CreateLink("type=invite&id=43", [](const QString&) { ADD_FAILURE(); });
    Step();
}

TEST_F(LaunchTest, TheLogIsCappedSavedAndUploaded)
{
    // Logged before the launch, and expected to be missing from the log afterwards.
    GLOBAL::Log("too early");
    LaunchAs(Player::Returning);
    Advance(1);
    EXPECT_FALSE(GLOBAL::logger.Text().contains("too early"));

    GLOBAL::SaveLog();
    Clock().MoveCalendar(60);
    for (int entry = 1; entry <= 20; ++entry)
        GLOBAL::Log(QString("entry %1").arg(entry));
    EXPECT_THAT(GLOBAL::logger.Text().toStdString(), ContainsRegex("_[0-9]+:1\nentry 1\n.Log.:entry 2\n"));
    Step();
    // Ordinary entries are not written to the file within a frame of being logged, but a warning
    // is.
    EXPECT_FALSE(DataFile("Data/logs.json").contains("entry 20"));
    GLOBAL::Log("entry 21", LogType::Warning);
    Step();
    EXPECT_TRUE(DataFile("Data/logs.json").contains(R"({"message":"entry 21","type":2})"));

    Relaunch();
    // Sent from the next session, so the upload also shows that entries of the session before
    // survive a relaunch.
    GSServer::SendLog();
    Advance(0.1);
    EXPECT_THAT(UploadedLog().toStdString(),
                AllOf(HasSubstr("[Warning]:entry 21\n"), HasSubstr("[Log]:\nPaused\n")));

    // Two threads log 400 entries each, 800 in all, which is enough to fill the log to its cap. It
    // checks both that threads may log at the same time and that the size stops exactly at the
    // limit.
    const auto flood = [] {
        for (int entry = 0; entry < 400; ++entry)
            GLOBAL::Log("from a thread");
    };
    std::thread other(flood);
    flood();
    // Joined before the entries are counted, so that no thread is still adding to them.
    other.join();
    PauseFor(1);
    EXPECT_EQ(GLOBAL::logger.Entries().size(), DiagnosticsLog::kMaxEntries);
}

} // namespace
