/*
 * Drives the ads service through its interface, from a request for a place to the one action that
 * ends it. The fixture writes its own places into the configuration, builds the service from QML
 * and takes it from the locator, so a test has to call Start before it uses the service. Ads are
 * then watched, skipped or closed on screen, or a scripted mediation, provided before Start, lets
 * the test raise the callbacks in an order of its choice. Outcomes are gathered as words in the
 * order they arrive, so a missing or doubled one shows.
 */
#include "economy/ads/AdsManager.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "framework/services/ServiceLocator.h"
#include "platform/Services.h"
#include "platform/desktop/ads/HouseAds.h"
#include "support/BoardPlayer.h"
#include "support/GameTest.h"
#include "support/HouseAdPlayer.h"

namespace {

using namespace std::chrono_literals;
using namespace Tessaly::Ads;
using Platform::IAdMediation;
using testing::ElementsAre;
using testing::IsEmpty;

/// A mediation whose callbacks the test raises itself.
struct ScriptedMediation : Platform::HouseAds
{
    // Only counts the request. No callback follows by itself, so the show stays open until the
    // test emits one.
    void ShowRewardedVideo(const QString& /*placement*/) override { ++shows; }
    void LoadInterstitial() override { ++loads; }

    int shows = 0;
    int loads = 0;
};

class AdsServiceTest : public GameTest
{
protected:
    // The configuration is set before the service is made, and the service is looked up only after
    // it has had half a second to start. Another QML text builds the service with other adapters.
    void Start(const QString& service = "AdsService {}")
    {
        // Coins has to wait 30 minutes between ads and Daily not at all, while Pause shows on
        // every third request. Twice is listed twice, switched off and then on, to settle which
        // entry counts.
        AdsManagerConfig::Instance().SetValue({
            .adsPlacesRewarded = {{"Coins", "50", 30, true},
                                  {"Daily", "x2", 0, true},
                                  {"Off", "5", 0, false}},
            .adsPlacesInterstitial = {{"Pause", 2, true}, {"Off", 0, false}},
            .adsPlacesBanner = {{"Top", BANNER_TYPE::RECTANGLE, BANNER_POS::TOP, true},
                                {"Twice", BANNER_TYPE::BANNER, BANNER_POS::BOTTOM, false},
                                {"Twice", BANNER_TYPE::BANNER, BANNER_POS::BOTTOM, true}},
        });
        Make(service);
        Advance(0.5);
        ads = Tessaly::ServiceLocator::Get<IAdsManager>();
    }

    void Ask(const QString& place)
    {
        // Each action adds its own word, so running both, or one of them twice, leaves an extra
        // entry in the list.
        ads->ShowRewarded(
            place, {}, [this] { outcomes << "success"; }, [this] { outcomes << "failure"; });
    }

    // Null until Start has run.
    IAdsManager* ads = nullptr;
    QStringList outcomes;
};

TEST_F(AdsServiceTest, AWatchedAdSucceedsOnceAndOneClosedEarlyFails)
{
    Start();
    // With game time standing still, the ad must still run to its end.
    Engine::Time::SetScale(0);
    Ask("Daily");
    // Asked while the first ad is open, this request is dropped without an outcome, which is why a
    // single success is expected.
    Ask("Daily");
    WatchRewardedAd(*this);
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_FALSE(Find("RewardedAd"));

    Ask("Daily");
    SkipRewardedAd(*this);
    Ask("Daily");
    ASSERT_TRUE(WaitFor("RewardedAd"));
    // A minute spent in the pause does not count as watching, so the back key afterwards still
    // means failure.
    PauseFor(60);
    PressBack();
    Advance(1);
    EXPECT_THAT(outcomes, ElementsAre("success", "failure", "failure"));
}

TEST_F(AdsServiceTest, AFullScreenAdKeepsTouchesAndTheBackKeyFromTheBoard)
{
    Start();
    BoardPlayer player(*this);
    player.Start(BoardPlayer::Stripes({8, 8}, 1));
    player.Select(0);
    player.Reveal({4, 4});
    int operations = 0;
    // Declared after the counter and so destroyed before it, which ends the connection while the
    // counter still exists.
    QObject listener;
    QObject::connect(&player.Controller(), &Tessaly::Stitch::StitchController::OnCellDrawn, &listener,
                     [&] { ++operations; });

    ads->ShowInterstitial({});
    Advance(0.5);
    Tap(player.PositionOf({4, 4}));
    PressBack();
    Advance(0.5);
    EXPECT_EQ(operations, 0);
    // Drawing the very same cell now works, which shows that the zero above came from the ad and
    // not from a cell that could not be drawn.
    player.TapCell({4, 4});
    EXPECT_EQ(operations, 1);
}

// A reward may arrive after the close, so a close alone does not fail at once. In "cr" the reward
// comes in time and wins; in "c.r" a second has passed, the show has already failed and the late
// reward changes nothing.
TEST_F(AdsServiceTest, AShowHasOneOutcomeWhateverTheOrderOfTheCallbacks)
{
    auto& mediation = Platform::Provide<IAdMediation, ScriptedMediation>();
    Start();
    // r: rewarded, c: closed, f: failed to show, .: a second passes.
    const std::pair<std::string, QString> cases[] = {
        {"rc", "success"}, {"cr", "success"}, {"r.c", "success"}, {"rrcc", "success"},
        {"c", "failure"},  {"fc", "failure"}, {"c.r", "failure"},
    };
    for (const auto& [script, expected] : cases) {
        outcomes.clear();
        Ask("Daily");
        Advance(0.5);
        // The added second lets the wait after a close run out, without which "c" would have no
        // outcome yet.
        for (const char step : script + '.') {
            if (step == 'r')
                emit mediation.rewardedVideoRewarded("Daily");
            else if (step == 'c')
                emit mediation.rewardedVideoClosed();
            else if (step == 'f')
                emit mediation.rewardedVideoShowFailed("broken");
            else
                Advance(1);
        }
        EXPECT_THAT(outcomes, ElementsAre(expected)) << script;
    }
    // Every case reached the mediation, so no earlier show was left open to block the next.
    EXPECT_EQ(mediation.shows, std::ssize(cases));
}

TEST_F(AdsServiceTest, AnAdAskedForByTheOutcomeOfAnotherIsShown)
{
    Start();
    // The service must have finished with the first show before it runs the failure action;
    // otherwise the new request would be dropped like any made during an ad.
    ads->ShowRewarded("Daily", {}, {}, [this] { Ask("Daily"); });
    SkipRewardedAd(*this);
    WatchRewardedAd(*this);
    EXPECT_THAT(outcomes, ElementsAre("success"));
}

TEST_F(AdsServiceTest, ARequestThatCannotBeServedRunsNeitherAction)
{
    Start();
    QStringList errors;
    QObject listener;
    QObject::connect(ads->Events(), &AdsEvents::RewardErrorShowed, &listener,
                     [&](const QString& place) { errors << place; });
    Ask("Off");
    Ask("Unlisted");
    // The interstitial now fills the screen, so Daily, otherwise ready, cannot be shown. Only this
    // refusal raises the error event; the disabled and the unlisted place are turned down
    // silently.
    ads->ShowInterstitial({});
    Ask("Daily");
    Advance(1);
    EXPECT_FALSE(Find("RewardedAd"));
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(errors, ElementsAre("Daily"));
}

TEST_F(AdsServiceTest, APlaceWaitsItsIntervalFromTheRequest)
{
    Start();
    // The reward text is read as a number, so "50" gives 50 and "x2" gives 0. A negative time
    // means that the place is ready.
    EXPECT_EQ(ads->GetAdsPlaceRewardInt("Coins"), 50);
    EXPECT_EQ(ads->GetAdsPlaceRewardInt("Daily"), 0);
    EXPECT_LT(ads->GetTimeForRewardedReady("Coins"), 0s);
    EXPECT_GT(ads->GetTimeForRewardedReady("Off"), 1h);

    Ask("Coins");
    // Even a skipped ad starts the wait, because it is counted from the request. After 20 of the
    // 30 minutes 10 are left, give or take five seconds.
    SkipRewardedAd(*this);
    PauseFor(20 * 60);
    EXPECT_NEAR(ads->GetTimeForRewardedReady("Coins").count(), 10 * 60, 5);
    PauseFor(10 * 60);
    EXPECT_LT(ads->GetTimeForRewardedReady("Coins"), 0s);

    Ask("Daily");
    // A place without an interval has nothing to wait for, so no date is stored for it.
    EXPECT_FALSE(Engine::Preferences::Has("ADS_REWARD_DATE_KEYDaily"));
}

TEST_F(AdsServiceTest, InterstitialsWaitForTheirClicksAndThenKeepThePause)
{
    Start();
    // The first two requests for Pause only use up its two clicks; the third, below, shows the ad.
    for (const char* place : {"Unlisted", "Off", "Pause", "Pause"})
        ads->ShowInterstitial(place);
    EXPECT_FALSE(Find("InterstitialAd"));

    ads->ShowInterstitial("Pause");
    CloseInterstitial(*this);
    // The pause between interstitials is 300 seconds: 290 are too few and 10 more are enough.
    Step(290);
    EXPECT_FALSE(ads->IsAnyInterstitialReady("Pause", false));
    Step(10);
    EXPECT_TRUE(ads->IsAnyInterstitialReady("Pause", false));

    // The interstitial was ready just before, so it is this call that stops it. Rewarded ads stay,
    // as the player chooses those.
    ads->DisableAd();
    EXPECT_FALSE(ads->IsAnyInterstitialReady("Pause", false));
    EXPECT_FALSE(ads->IsBannerReady({}));
    EXPECT_TRUE(ads->IsAnyRewardedReady("Daily"));
}

TEST_F(AdsServiceTest, AFailedInterstitialLoadIsRetried)
{
    auto& mediation = Platform::Provide<IAdMediation, ScriptedMediation>();
    Start();
    emit mediation.interstitialLoadFailed("no fill");
    Advance(4.5);
    // Only the first load so far; the retry follows about five seconds after the failure.
    EXPECT_EQ(mediation.loads, 1);
    Advance(1);
    EXPECT_EQ(mediation.loads, 2);
}

TEST_F(AdsServiceTest, ABannerLiesOutsideTheSafeArea)
{
    Start();
    const auto& stage = Engine::Stage::Instance();
    // Looks the banner up afresh on each call, so no item is held across a resize or a change of
    // place.
    const auto bannerRect = [&] {
        return Find("BannerAd")->mapRectToScene(Find("BannerAd")->boundingRect());
    };
    // The first entry with the name decides, and it is switched off.
    EXPECT_FALSE(ads->IsBannerReady("Twice"));

    ads->ShowBanner({});
    for (const QSize size : {QSize(540, 960), QSize(768, 1024)}) {
        Resize(size);
        EXPECT_NEAR(bannerRect().top(), stage.SafeArea().bottom(), 0.01);
        EXPECT_NEAR(bannerRect().bottom(), size.height(), 0.01);
        EXPECT_NEAR(ads->GetBannerOffsets()->at(BANNER_POS::BOTTOM), bannerRect().height(), 0.01);
    }

    // The new place replaces the old one, so the bottom offset falls to 0 but keeps its entry.
    ads->ShowBanner("Top");
    EXPECT_NEAR(bannerRect().bottom(), stage.SafeArea().top(), 0.01);
    EXPECT_EQ(ads->GetBannerOffsets()->at(BANNER_POS::BOTTOM), 0);

    ads->HideBanners();
    EXPECT_FALSE(Find("BannerAd"));
    EXPECT_EQ(stage.SafeArea().size(), stage.ScreenSize());
    EXPECT_EQ(ads->GetCurrentBannerAdsPlace(), "Top");
}

TEST_F(AdsServiceTest, TheFirstReadyAdapterServes)
{
    // The first object in the list is a plain Item and no adapter at all, so the manager has to
    // pass over it.
    Start(R"(AdsManager {
        adsPlatformsObjects: [plain, withoutSdk, mediation]
        ServiceInterfaceBinder {}
        Item { id: plain }
        AdMobAdsPlatform { id: withoutSdk }
        IronSourceAdsPlatform { id: mediation }
    })");
    Ask("Daily");
    EXPECT_THAT(outcomes, ElementsAre("success"));
    ads->ShowBanner({});
    EXPECT_TRUE(Find("BannerAd"));
}

TEST_F(AdsServiceTest, ATestLabDeviceHasNoAds)
{
    qputenv("FIREBASE_TEST_LAB", "true");
    Start();
    // Unset again at once, so that later tests in the process have ads. The checks below therefore
    // rely on what the service found out during Start.
    qunsetenv("FIREBASE_TEST_LAB");
    EXPECT_FALSE(ads->IsAnyRewardedReady({}) || ads->IsBannerReady({}) ||
                 ads->IsAnyInterstitialReady({}, false));
}

} // namespace
