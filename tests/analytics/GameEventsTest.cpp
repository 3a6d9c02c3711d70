/*
 * Drives the game's analytics calls and compares what lands in the log of each service, facebook,
 * firebase or appsflyer, as lines of an event name followed by its JSON. Most tests call
 * AnalyticsManager directly on a hand-made player and pattern; one appends to a capped file
 * itself, and one launches the whole game. Log lines add up within a test, so the order of the
 * calls is the order of the expected lines. Open starts a new run on the same device, which keeps
 * the stored preferences and the logs.
 */
#include "analytics/events/AnalyticsConfig.h"
#include "analytics/events/AnalyticsManager.h"
#include "analytics/events/FirebaseAnalyticsExtension.h"
#include "backend/account/UserManager.h"
#include "engine/core/Preferences.h"
#include "game/records/PatternMeta.h"
#include "platform/IDevice.h"
#include "platform/Services.h"
#include "platform/desktop/AnalyticsFile.h"
#include "support/AnalyticsLog.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Firebase = Assets::Scripts::Firebase::FirebaseAnalyticsExtension;

namespace {

class GameEventsTest : public GameTest
{
protected:
    // The bucketed figures and the booster counts expected below all follow from these values and
    // from the size in meta.
    GameEventsTest()
    {
        meta.timeSpendInPattern = 700;
        meta.boostersUsed = {.Shields = 1, .Cleaners = 2, .Bombs = 3};
    }

    // Puts a UserManager in place by hand, with no login, and returns its player by reference, so
    // that a test can still change the player afterwards.
    UserInfo& SignIn()
    {
        UserManager::instance = Make<UserManager>("UserManager {}");
        return UserManager::instance->myInfo;
    }

    // A log line is the name, a space and the JSON, so the part before the first space is the
    // name.
    static QStringList Names(const QString& service)
    {
        QStringList names;
        for (const QString& event : AnalyticsLog(service))
            names << event.section(' ', 0, 0);
        return names;
    }

    PatternMeta meta{7, "", 100, 50, 12, false};
};

TEST_F(GameEventsTest, FirebaseMissesWhatComesBeforeItsStartAndPatternFiguresAreBucketed)
{
    // Sent before init, so it reaches facebook but not firebase. The last argument of 0 still
    // gives a finite Complete_Percent, 2.0.
    AnalyticsManager::LogAlbumProgress("Empty", 2, 0);
    Firebase::init();
    AnalyticsManager::LogPatternCompleted("Sea", meta);
    meta.Width = 80;
    meta.timeSpendInPattern = 0;
    AnalyticsManager::LogPatternLeft("Sea", meta, 12.5F);

    // The 700 s are 11.67 minutes, reported as 10. The 100 by 50 cells are 5000, which fall in
    // "4k-6k" and make about 428 a minute, reported as 425. Cleaners go out under the name
    // Unstitchs_Used.
    const QString completed =
        R"(pattern_completed {"Album_Name":"Sea","Pattern_Id":7,"Time Spend in Minutes":10,)"
        R"("Shields_Used":1,"Bombs_Used":3,"Unstitchs_Used":2,"Colors":12,"pixels":"4k-6k",)"
        R"("speed":425,"type":"standard"})";
    // With the width at 80 there are 4000 cells, a bucket of "4k-4k". A time of 0 counts as one
    // second for the speed: 4000 * 60 = 240000.
    const QString left =
        R"(pattern_inProgress {"Album_Name":"Sea","Pattern_Id":7,"Time Spend in Minutes":0,"Progress":12.5,)";
    EXPECT_THAT(
        AnalyticsLog("facebook"),
        ElementsAre(R"(album_progress {"Album_Name":"Empty","PatternCompleted":2,"Complete_Percent":2.0})",
                    completed, left + R"("Colors":12,"pixels":"4k-4k","speed":240000})"));
    // Firebase begins with its own login event. Its fields after Progress come in another order
    // than facebook's, which is why the shared text stops there.
    EXPECT_THAT(AnalyticsLog("firebase"),
                ElementsAre("login {}", completed, left + R"("speed":240000,"Colors":12,"pixels":"4k-4k"})"));
}

TEST_F(GameEventsTest, TheFirstSessionPrefixIsSharedByTheStepsInAndOut)
{
    SignIn();
    // While this flag is set, the shop and the pattern left carry the prefix and the ready event a
    // suffix; gamefield_open and pattern_completed keep their plain names.
    UserManager::SetFirstSession(true);
    AnalyticsManager::LogApplicationFullReady();
    AnalyticsManager::OnOpenShop();
    AnalyticsManager::GameFieldOpen("Sea", 7);
    AnalyticsManager::LogPatternLeft("Sea", meta, 1);
    AnalyticsManager::LogPatternCompleted("Sea", meta);
    AnalyticsManager::OnOpenShop();
    // The flag is cleared before the end is reported, and first_session_end still has its full
    // name. The shop opened after it is plain again.
    UserManager::SetFirstSession(false);
    AnalyticsManager::FirstSessionEnd(nullptr);
    AnalyticsManager::OnOpenShop();

    EXPECT_THAT(Names("facebook"),
                ElementsAre("app_ready_firstsession", "first_session_Shop", "gamefield_open",
                            "first_session_pattern_inProgress", "pattern_completed", "first_session_Shop",
                            "first_session_end", "Shop"));
}

TEST_F(GameEventsTest, TheFirstSessionEndsWithTheBalanceAndTheBoostersOfTheOpenPatternOrNone)
{
    SignIn().currencies = {.Coins = 40, .Shields = 5};
    // This quarter of a second is the SessionLength of both events.
    Step(0.25);
    AnalyticsManager::FirstSessionEnd(nullptr);
    AnalyticsManager::FirstSessionEnd(&meta);

    // Balance is the coins alone; the 5 shields the player holds do not appear. The booster counts
    // are those used in the pattern that is passed, and zeros for a null one.
    const QString end = R"(first_session_end {"Balance":40,"SessionLength":%1,)"
                        R"("Shields_Used":%2,"Bombs_Used":%3,"Unstitchs_Used":%4})";
    EXPECT_THAT(AnalyticsLog("facebook"),
                ElementsAre(end.arg("0.25", "0", "0", "0"), end.arg("0.25", "1", "3", "2")));
}

TEST_F(GameEventsTest, OneSignInOfADeveloperSilencesTheDeviceAndChangesNoState)
{
    SignIn().scriptData.developer = true;
    AnalyticsManager::OnAlbumClicked("Sea");
    // The new run has no signed-in developer, yet stays silent: the sign-in left a "developer"
    // preference on the device.
    Open();
    AnalyticsManager::RewardedWatched("Coins", "Coins", false);
    AnalyticsManager::SendInvite();
    AnalyticsManager::OnPatternUnlocked(7, "Sea");
    EXPECT_THAT(Names("facebook"), ElementsAre("reworded_video_pattern_unlock"));
    EXPECT_THAT(Names("appsflyer"), IsEmpty());
    // A silenced ad must not count towards the revenue thresholds either.
    EXPECT_FALSE(Engine::Preferences::Has("AchivedShowCount"));

    // Without the preference the device reports again. The first click is a first open although
    // the album was clicked twice before, because silenced clicks leave no trace.
    Engine::Preferences::Delete("developer");
    AnalyticsManager::OnAlbumClicked("Sea");
    AnalyticsManager::OnAlbumClicked("Sea");
    EXPECT_THAT(AnalyticsLog("facebook").mid(1),
                ElementsAre(R"(album_click {"Album_Name":"Sea","first_open":"True"})",
                            R"(album_click {"Album_Name":"Sea","first_open":"False"})"));
}

TEST_F(GameEventsTest, EveryRewardedAdFromTheThresholdOnReportsRevenue)
{
    // The number of ads watched carries over from run to run, so the three launches are the first,
    // second and third ad. The settings are given again after each Open.
    for (int launch = 0; launch < 3; ++launch) {
        Open();
        Analytics::Instance().SetValue({.RevenuePurchase = 0.25F,
                                        .LevelAchivedShowCount = 3,
                                        .RevenueLevelAchived = 0.5F,
                                        .AdPurchaseShowCount = 2});
        // The first launch has no player, which must give balances of 0 rather than a crash.
        if (launch > 0)
            SignIn().currencies = {.Coins = 9, .Shields = 1, .Cleaners = 2, .Bombs = 3};
        AnalyticsManager::RewardedWatched(launch > 0 ? "Daily" : "", "", false);
    }

    const QString watched = R"(ad_watched {"count":"1"})";
    // Revenue is the rate times the ads watched so far. Purchases start at the second ad: 2 * 0.25
    // = 0.5, then 3 * 0.25 = 0.75. The level event starts at the third: 3 * 0.5 = 1.5.
    const QString purchase =
        R"(ad_purchase {"af_content_id":"com.tessaly.qwil_special_offer_a","af_revenue":"%1","af_currency":"USD"})";
    EXPECT_THAT(AnalyticsLog("appsflyer"),
                ElementsAre(watched, watched, purchase.arg("0.5"), watched,
                            R"(level_achived {"af_level_achieved":"3","count":"1","af_revenue":"1.5"})",
                            purchase.arg("0.75")));
    // Empty arguments are written as "no".
    const QString full =
        R"(ad_watched {"count":"1","balance_coins":%1,"balance_shields":%2,"balance_unstitch":%3,)"
        R"("balance_bombs":%4,"place_to_watch":"no","type":"%5","double_booster":"False"})";
    EXPECT_THAT(AnalyticsLog("facebook").first(2),
                ElementsAre(full.arg("0", "0", "0", "0", "no"), full.arg("9", "1", "2", "3", "Daily")));
}

TEST_F(GameEventsTest, AFileKeepsItsNewestWholeLinesWithinItsCap)
{
    constexpr int kCap = 1000;
    Platform::AnalyticsFile file("capped", kCap);
    const QString path = Engine::App::DataFolder() + "/analytics/capped.jsonl";
    // Even the shortest form, {"event":"10"} and a newline, takes 15 bytes, so a hundred lines
    // need nearly 1500 and the file has to drop old ones on the way.
    for (int number = 1; number <= 100; ++number) {
        file.Append(Engine::Json::Object({{"event", QString::number(number)}}));
        const QByteArray text = Engine::Files::Read(path).value_or(QByteArray());
        ASSERT_LE(text.size(), kCap);
        // A line cut in half by the trimming would make the two counts differ.
        ASSERT_EQ(Names("capped").size(), text.count('\n'));
        ASSERT_EQ(Names("capped").last().toInt(), number);
    }
}

TEST_F(GameEventsTest, TheLaunchedGameReportsThroughTheModuleAndTheHub)
{
    Launch();
    ASSERT_TRUE(AdvanceUntil([] { return Names("firebase").contains("pl_scene_changed"); }, 20));
    Advance(1);
    EXPECT_THAT(Names("firebase"), testing::IsSupersetOf({"app_open", "pl_platform_android",
                                                          "pl_session_start_1", "app_ready_firstsession"}));
    EXPECT_THAT(Names("appsflyer"), Contains("pl_platform_android"));

    // The raw files are searched, so the device's identifier would be found in whatever field it
    // stood.
    const QByteArray deviceId = Platform::Get<Platform::IDevice>().UniqueIdentifier().toUtf8();
    for (const QString service : {"firebase", "appsflyer"})
        EXPECT_FALSE(Engine::Files::Read(Engine::App::DataFolder() + "/analytics/" + service + ".jsonl")
                         ->contains(deviceId));
}

} // namespace
