/*
 * Runs the promotions of a launched game against a test backend: which window a place brings, what
 * limits hold it back, and what the windows pay or sell. A test prepares the backend, launches,
 * then announces places or opens windows directly, and compares the screen with the player's
 * record and the backend's wallet. Calendar time is moved by hand, and a relaunch separates limits
 * of one run from those that are stored. The later fixtures add helpers for windows that pay, and
 * a middleman that delays the backend's answers.
 */
#include "backend/account/UserManager.h"
#include "backend/client/GSServer.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/BalanceView.h"
#include "economy/rewards/GetMoreView.h"
#include "economy/rewards/WelcomeBonusView.h"
#include "engine/core/Preferences.h"
#include "framework/windows/OpenPopUp.h"
#include "framework/windows/PopUpManager.h"
#include "platform/Services.h"
#include "platform/desktop/notifications/DesktopNotifications.h"
#include "support/AnalyticsLog.h"
#include "support/HouseAdPlayer.h"
#include "support/Middleman.h"
#include "support/OnlineTest.h"
#include "support/RecordingOpener.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QRegularExpression>
#include <QThread>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Durations are in seconds, the unit in which the calendar is moved.
constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;

class PromotionsTest : public OnlineTest
{
protected:
    /// A promotion of the place "Test" in the generic window.
    static PromoData Promo(const QString& id)
    {
        return {.Id = id, .PrefabName = "FanPagePromo", .PlacesToShow = {"Test"}, .ShowAddBefore = false};
    }

    // Replaces the backend's promotions before the launch, so that no other can win a place. The
    // list is kept because ShownAt() looks up its records later.
    void LaunchWith(const std::vector<PromoData>& promos)
    {
        backend.ClearPromotions();
        for (const PromoData& promo : promos)
            backend.SetProperty("Promos", promo.Id, Engine::ToJson(promo));
        _promos = promos;
        LaunchAs(Player::Returning);
    }

    // The first "Lobby" of a run shows nothing and only makes later places count. This spends it,
    // unless a place has been announced already, and a relaunch makes it necessary again.
    static void Arm()
    {
        if (PromoManager::instance->LastPlacement().isEmpty())
            PromoManager::CheckPlacement("Lobby");
    }

    /// Announces the place, closes the window that comes, and answers with the id of its promotion.
    QString ShownAt(const QString& place)
    {
        Arm();
        Advance(0.1);
        PromoManager::CheckPlacement(place);
        if (!PopUpManager::IsShowing())
            return {};
        PopUpManager::Close();
        const auto lastShown = [](const PromoData& promo) {
            const PromoMeta* meta = PromoManager::GetPromoMeta(promo);
            return meta ? meta->lastShown : 0;
        };
        // The test promotions share one window, so the screen can't tell them apart; the latest
        // lastShown does. One without a record counts as 0, and on a tie the first in the list is
        // taken. The list must not be empty.
        return std::ranges::max(_promos, {}, lastShown).Id;
    }

    /// Opens one of the shipped promotions from the lobby's button.
    void OpenFromButton(const QString& caption)
    {
        // The button turns by itself, so this waits for the caption and presses at once. Six
        // captions of about eight seconds make a round of 48 seconds, which the limit of 60
        // covers.
        ASSERT_TRUE(AdvanceUntil([&] { return TextOf("promoButton/caption") == caption; }, 60));
        Press("promoButton");
    }

    /// How many ads unlock an album of the backend's catalogue; 0 for none.
    void SetAdsToUnlock(int albumId, int ads)
    {
        // To be called before the launch, since the backend is stopped and started here to take up
        // the new catalogue.
        Engine::Json catalogue = backend.ReadContent("catalogue.json");
        Engine::Json albums = Engine::Json::Array();
        for (Engine::Json album : catalogue["albums"].Items()) {
            if (album["id"].ToInt() == albumId)
                album.Set("adsToUnlock", ads);
            albums.Append(album);
        }
        catalogue.Set("albums", albums);
        backend.WriteContent("catalogue.json", catalogue.Dump());
        // The backend reads its catalogue as it starts.
        backend.Stop();
        backend.Start();
    }

    // Buys the album for coins as the game does, so the coins given must cover its price. The
    // answer comes later, hence the wait for the player's record. A failed ASSERT leaves this
    // helper, not the test that called it.
    void Own(int albumId, int coins)
    {
        SetWallet({.Coins = coins});
        UserManager::BuyAlbum(albumId);
        ASSERT_TRUE(AdvanceUntil([albumId] {
            return std::ranges::count(UserManager::Info().scriptData.albumsOwned, albumId) > 0;
        }));
    }

    /// Asks for the window of the album for videos, and answers whether it stays.
    bool OffersAnAlbumForVideos()
    {
        // The window can be asked for even when the button doesn't offer it. With no album to
        // offer it goes again by itself, and the half second gives it time to do so.
        PromoManager::ShowWindow(*PromoManager::GetPromoByType(PromoTypes::AlbumByAdd), {});
        Advance(0.5);
        return Find("AlbumByAdPromo") != nullptr;
    }

    static QStringList OnTheButton()
    {
        QStringList ids;
        for (const PromoData& promo : PromoManager::GetPromosForPlace("InLobbyPreview"))
            ids << promo.Id;
        return ids;
    }

private:
    std::vector<PromoData> _promos;
};

// Placements

TEST_F(PromotionsTest, TheFirstLobbyOnlyArmsThePlacements)
{
    PromoData promo = Promo("Any");
    promo.PlacesToShow = {"Lobby", "GamePause"};
    LaunchWith({promo});
    // "GamePause" comes first here to show that a place announced before the first "Lobby" brings
    // nothing either.
    for (const char* place : {"GamePause", "Lobby"}) {
        PromoManager::CheckPlacement(place);
        EXPECT_FALSE(PopUpManager::IsShowing() || Find("BannerAd")) << place;
    }
    // A place has been announced by now, so Arm() does nothing and this is the second "Lobby", the
    // one that brings window and banner. "EnterPattern" then takes the banner away.
    EXPECT_EQ(ShownAt("Lobby"), "Any");
    EXPECT_TRUE(Find("BannerAd"));
    EXPECT_EQ(ShownAt("EnterPattern"), "");
    EXPECT_FALSE(Find("BannerAd"));
}

TEST_F(PromotionsTest, TheLeastRecentlyShownWinsAndThenThePriority)
{
    PromoData high = Promo("High");
    high.Priority = 5;
    LaunchWith({Promo("Low"), high});
    // Neither has been shown at first, so High wins by its priority of 5. After that Low is the
    // one shown longer ago, then High again. The braces guarantee that the three calls run from
    // left to right.
    EXPECT_THAT(QStringList({ShownAt("Test"), ShownAt("Test"), ShownAt("Test")}),
                ElementsAre("High", "Low", "High"));
    // The times of showing outlive the run: High was the last one before the relaunch, so Low is
    // next.
    Relaunch();
    EXPECT_EQ(ShownAt("Test"), "Low");
}

TEST_F(PromotionsTest, EachLimitHoldsForAsLongAsItShould)
{
    // Gives each promotion a place of its own, named like its id, so that they don't compete and a
    // missing window can be put down to the limit alone.
    const auto at = [](const QString& id, void (*limit)(PromoData&)) {
        PromoData promo = Promo(id);
        promo.PlacesToShow = {id};
        limit(promo);
        return promo;
    };
    const std::vector promos{
        at("PerRun", [](PromoData& promo) { promo.ShowsPerSession = 1; }),
        at("Hourly", [](PromoData& promo) { promo.ShowPeriodInMinutes = 60; }),
        at("ForADay",
           [](PromoData& promo) {
               promo.hasTimerAfterShow = true;
               promo.hoursAvailable = 24;
           }),
        at("Once", [](PromoData& promo) { promo.OneTimeOnly = true; }),
        at("Newcomer", [](PromoData& promo) { promo.firstSessionRequire = true; }),
        at("Later", [](PromoData& promo) { promo.DaysAfterInstall = 1; }),
    };
    const auto shown = [&] {
        QStringList ids;
        for (const PromoData& promo : promos)
            ids << ShownAt(promo.Id);
        // A place without a window adds an empty string, and simplified() removes the gaps these
        // leave, so the result names just the promotions that came.
        return ids.join(' ').simplified();
    };
    LaunchWith(promos);
    // Newcomer is missing because the player is a returning one, and Later because a day has not
    // yet passed since the install.
    EXPECT_EQ(shown(), "PerRun Hourly ForADay Once");
    // Index 3 is Once, which is out from here on. PerRun has had its one show and Hourly waits for
    // its 60 minutes, so ForADay is left, still within its 24 hours.
    PromoManager::PromoUsed(promos[3]);
    EXPECT_EQ(shown(), "ForADay");
    // GetPromosForPlace() leaves out the used Once and the early Later, but still lists PerRun,
    // Hourly and Newcomer. A listed promotion is therefore not sure to open a window.
    for (const PromoData& promo : promos)
        EXPECT_EQ(PromoManager::GetPromosForPlace(promo.Id).empty(),
                  promo.Id == "Once" || promo.Id == "Later");

    // 25 hours pass the 60 minutes of Hourly, the 24 hours of ForADay and the one day of Later.
    // The relaunch gives PerRun a new session, while Once stays used.
    Clock().MoveCalendar(25 * kHour);
    Relaunch();
    EXPECT_EQ(shown(), "PerRun Hourly Later");
}

TEST_F(PromotionsTest, AnInterstitialComesBeforeOrAfterAWindowOnlyWhenAskedFor)
{
    PromoData promo = Promo("Any");
    promo.PlacesToShow = {"GamePause"};
    promo.ShowAdOnCancel = true;
    LaunchWith({promo});
    // ShownAt() closes the window through PopUpManager, which is no cancel, so four rounds ask for
    // no interstitial.
    for (int pause = 0; pause < 4; ++pause)
        EXPECT_EQ(ShownAt("GamePause"), "Any");
    EXPECT_FALSE(Find("InterstitialAd"));

    // The shipped table swallows the first two requests.
    for (int cancel = 0; cancel < 3; ++cancel) {
        // The long pause announces "GamePause" and brings the window back. The later button is the
        // cancel that asks for an ad, and the third such request is the first to show one.
        PauseFor(4 * kMinute);
        Press("FanPagePromo/laterButton");
    }
    CloseInterstitial(*this);
    PauseFor(2 * kMinute);
    EXPECT_FALSE(PopUpManager::IsShowing());
}

TEST_F(PromotionsTest, AnIdThatIsAPathNamesNoFile)
{
    LaunchWith({Promo("../Escaped")});
    EXPECT_EQ(ShownAt("Test"), "../Escaped");
    // The promotion shows like any other, but its id must not act as a path. The search covers the
    // data folder with its subfolders, for any name that begins with "Escaped".
    EXPECT_FALSE(
        QDirIterator(options.dataFolder, {"Escaped*"}, QDir::Files, QDirIterator::Subdirectories).hasNext());
}

// The shipped promotions

TEST_F(PromotionsTest, TheLobbyOpensUndisturbedAndTheBannerLeavesItsControlsFree)
{
    LaunchAs(Player::Returning);
    // The first launch sets up the player, and the second then starts with the tutorial already
    // marked as ended.
    Engine::Preferences::SetInt("tutorial_ended", 1);
    Relaunch();
    Advance(5);
    EXPECT_FALSE(PopUpManager::IsShowing() || Find("InterstitialAd") || Find("BannerAd"));

    PromoManager::CheckPlacement("AlbumClose");
    Advance(0.5);
    const QQuickItem* lowest = Find("profileButton");
    // Compares the lower edge of the button with the upper edge of the banner in scene
    // coordinates. Half a unit is allowed for rounding.
    EXPECT_LE(lowest->mapToScene({0, lowest->height()}).y(), Find("BannerAd")->mapToScene({}).y() + 0.5);
}

TEST_F(PromotionsTest, TheButtonTurnsFromTheSecondPromotionOn)
{
    LaunchAs(Player::Returning);
    ASSERT_TRUE(WaitFor("promoButton"));
    QStringList captions;
    // Seven readings for six captions: the seventh must be "Offer" again, which shows that the
    // round closes. The 0.05 on top of eight seconds puts each reading just after a turn.
    for (int turn = 0; turn < 7; ++turn) {
        captions << TextOf("promoButton/caption");
        Advance(8.05);
    }
    EXPECT_THAT(captions, ElementsAre("Offer", "Free", "Gift", "Invite", "Fans", "Sale", "Offer"));
}

TEST_F(PromotionsTest, TheSpecialOfferPaysOnceAndOnlyForAWatchedAd)
{
    LaunchAs(Player::Returning);
    SetWallet({});
    OpenFromButton("Offer");
    Press("SpecialOffer/watchButton");
    // A skipped ad pays nothing and leaves the window open, so the same button can be pressed
    // again below.
    SkipRewardedAd(*this);
    EXPECT_EQ(backend.GetWallet().Coins, 0);

    Press("SpecialOffer/watchButton");
    WatchRewardedAd(*this);
    EXPECT_EQ(backend.GetWallet().Coins, 200);
    EXPECT_FALSE(PopUpManager::IsShowing());
    EXPECT_THAT(OnTheButton(), Not(Contains("SpecialOffer")));
    // The three events share one count, so a second line of any of them, say from the skipped ad,
    // would fail the test.
    EXPECT_EQ(
        AnalyticsLog("firebase").filter(QRegularExpression("^(Promo_Shown|Promo_Used|ad_watched) ")).size(),
        3);
}

TEST_F(PromotionsTest, ASpecialOfferThatRunsOutClosesAndStaysAway)
{
    LaunchAs(Player::Returning);
    OpenFromButton("Offer");
    // Three seconds off the 24 hours show that the countdown runs and doesn't just stand at its
    // first value.
    EXPECT_TRUE(AdvanceUntil([this] { return TextOf("SpecialOffer/timerText") == "23h 59m 57s"; }));
    Clock().MoveCalendar(24 * kHour);
    // Gives the open window time to notice that the calendar has passed its end.
    Advance(1.5);
    EXPECT_FALSE(Find("SpecialOffer"));
    EXPECT_THAT(OnTheButton(), Not(Contains("SpecialOffer")));
}

TEST_F(PromotionsTest, TheAlbumOnSaleIsBoughtAtItsDiscount)
{
    LaunchAs(Player::Returning);
    // Covers the discounted 250 but not the old price of 400, so a sale at full price can't pass.
    // 10 coins must be left.
    SetWallet({.Coins = 260});
    OpenFromButton("Sale");
    EXPECT_EQ(TextOf("SaleAlbumPromo/title"), "Sweet Shop");
    // 150 off 400 is 37.5 percent, and the text drops the fraction.
    EXPECT_EQ(TextOf("SaleAlbumPromo/discountPercentText"), "-37%");
    EXPECT_EQ(TextOf("SaleAlbumPromo/oldPrice"), "400");
    EXPECT_EQ(TextOf("SaleAlbumPromo/buyButton"), "Buy for 250");
    // Its discount has no end: no countdown, and never the ended text.
    Advance(1.1);
    EXPECT_FALSE(Find("SaleAlbumPromo/timerText"));
    Press("SaleAlbumPromo/buyButton");
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("SaleAlbumPromo"); }));
    EXPECT_EQ(backend.GetWallet().Coins, 10);

    // With the first album owned, the window offers another: 400 instead of 600, and this time
    // with an end, 72 hours on. The text is compared up to "71h 5", as the digits after it depend
    // on how much time has passed.
    PromoManager::ShowWindow(*PromoManager::GetPromoByType(PromoTypes::SaleAlbum), {});
    EXPECT_TRUE(TextOf("SaleAlbumPromo/timerText").startsWith("Time left 71h 5"));
    EXPECT_EQ(TextOf("SaleAlbumPromo/buyButton"), "Buy for 400");
    // Once the discount has ended the button shows the full price, which a press would take.
    Clock().MoveCalendar(72 * kHour);
    Advance(1.1);
    EXPECT_EQ(TextOf("SaleAlbumPromo/timerText"), "THIS ALBUM is now available in the store!");
    EXPECT_EQ(TextOf("SaleAlbumPromo/buyButton"), "Buy for 600");
    EXPECT_FALSE(Find("SaleAlbumPromo/discountPercentText"));
    // 10 coins don't buy an album for 600: the window goes, and album 5 must not be among those
    // owned.
    Press("SaleAlbumPromo/buyButton");
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("SaleAlbumPromo"); }));
    EXPECT_THAT(UserManager::Info().scriptData.albumsOwned, Not(Contains(5)));
}

TEST_F(PromotionsTest, ThreeAdsWithAWaitBetweenThemUnlockTheNewAlbum)
{
    LaunchAs(Player::Returning);
    Advance(1);
    // Each round checks that the offer is back, watches one ad and sees the offer leave the button
    // for the wait. The counter shows 0/3, 1/3 and 2/3 before the ads, and the third ad unlocks
    // the album.
    for (int watched = 0; watched < 3; ++watched) {
        ASSERT_THAT(OnTheButton(), Contains("AlbumByAd"));
        PromoManager::ShowWindow(*PromoManager::GetPromoByType(PromoTypes::AlbumByAdd), {});
        EXPECT_EQ(TextOf("AlbumByAdPromo/watchButton"), QString("Watch a video (%1/3)").arg(watched));
        Press("AlbumByAdPromo/watchButton");
        WatchRewardedAd(*this);
        EXPECT_THAT(OnTheButton(), Not(Contains("AlbumByAd")));
        // The album's page opens; the last video unlocks it as coins would, and says so.
        const bool unlocked = AdvanceUntil([this] { return Find("InsideAlbum/albumConfirm"); }, 2);
        EXPECT_EQ(unlocked, watched == 2);
        if (!unlocked) {
            // While the next video waits, its button still counts those watched.
            EXPECT_TRUE(TextOf("InsideAlbum/canBeWatchedOut/watchButton")
                            .startsWith(QString("Watch ads %1/3 · next in 9m ").arg(watched + 1)));
        }
        // Ends the wait, which showed nine minutes and some seconds right after the ad. Without it
        // the next round would not find the offer on the button.
        Clock().MoveCalendar(10 * kMinute);
    }
    EXPECT_THAT(UserManager::Info().scriptData.albumsOwned, Contains(6));
    EXPECT_EQ(TextOf("InsideAlbum/albumConfirm/okButton"), "Open the album");
    Press("InsideAlbum/albumConfirm/okButton");
    EXPECT_TRUE(AdvanceUntil([this] { return !Find("InsideAlbum/albumConfirm"); }));
}

TEST_F(PromotionsTest, ANewAlbumThatAsksForNoAdsIsNeverOfferedForVideos)
{
    // Album 6 is the one that three ads unlock in the test above; with 0 it is no longer for
    // videos.
    SetAdsToUnlock(6, 0);
    LaunchAs(Player::Returning);
    Advance(1);
    EXPECT_THAT(OnTheButton(), Not(Contains("AlbumByAd")));
    EXPECT_FALSE(OffersAnAlbumForVideos());
}

TEST_F(PromotionsTest, OnceTheAlbumForVideosIsOwnedNoOtherIsOfferedForThemButOneThatVideosUnlock)
{
    LaunchAs(Player::Returning);
    Advance(1);
    Own(6, 500);
    // In Bloom is new too, but sold for coins alone.
    EXPECT_THAT(OnTheButton(), Not(Contains("AlbumByAd")));
    EXPECT_FALSE(OffersAnAlbumForVideos());
}

TEST_F(PromotionsTest, TheAlbumForVideosCostsWhatItsButtonSaysWithAPatternOwned)
{
    // Makes album 3 one that two ads unlock, so that it takes over the offer once album 6 is
    // owned.
    SetAdsToUnlock(3, 2);
    LaunchAs(Player::Returning);
    Advance(1);
    Own(6, 500);
    ASSERT_THAT(OnTheButton(), Contains("AlbumByAd"));
    // Gives the player a single pattern of album 3, which lowers the price of the rest. The answer
    // comes later, so the window is opened only when the record lists the pattern.
    GSServer::GetPattern(3, 302);
    ASSERT_TRUE(AdvanceUntil([] { return !UserManager::Info().scriptData.patternsOwned.empty(); }));
    ASSERT_TRUE(OffersAnAlbumForVideos());
    EXPECT_EQ(TextOf("AlbumByAdPromo/title"), "In Bloom");
    // One of its five patterns is the player's already.
    EXPECT_EQ(TextOf("AlbumByAdPromo/buyButton"), "Buy for 240");
    // Exactly the price on the button: a dearer purchase would fail, and a cheaper one would leave
    // coins over.
    SetWallet({.Coins = 240});
    Press("AlbumByAdPromo/buyButton");
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("AlbumByAdPromo"); }));
    EXPECT_THAT(UserManager::Info().scriptData.albumsOwned, Contains(3));
    EXPECT_EQ(backend.GetWallet().Coins, 0);
}

TEST_F(PromotionsTest, AShopOpenedForCoinsOpensAtItsCoinsAfterAVisitToItsBoosters)
{
    LaunchAs(Player::Returning);
    // As the booster window's way to the shop does.
    OpenPopUp::OpenShop(true);
    ASSERT_TRUE(WaitFor("Shop"));
    Advance(2);
    // 1 stands for the boosters and 0 for the coins. The test turns on this value not being
    // carried over to the next visit.
    EXPECT_EQ(Find("Shop")->property("coinsBooster").toInt(), 1);
    Press("Shop/closeButton");
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("Shop"); }));

    // With an empty wallet the buy button can't sell the album and leads to the shop instead, this
    // time for coins.
    SetWallet({});
    OpenFromButton("Sale");
    Press("SaleAlbumPromo/buyButton");
    ASSERT_TRUE(WaitFor("Shop"));
    Advance(2);
    EXPECT_EQ(Find("Shop")->property("coinsBooster").toInt(), 0);
    EXPECT_TRUE(Find("Shop/coinsBalance"));
}

TEST_F(PromotionsTest, RatingAndNotificationsAreAskedForFromTheSecondDayUntilAnswered)
{
    LaunchAs(Player::Returning);
    Arm();
    PromoManager::CheckPlacement("PatternComplete");
    EXPECT_FALSE(PopUpManager::IsShowing());

    // The places are the same as on the first day; a day more on the calendar is what lets the
    // questions come.
    Clock().MoveCalendar(24 * kHour);
    Relaunch();
    const auto& opener = Platform::Provide<Platform::ILinkOpener, RecordingOpener>();
    Arm();
    PromoManager::CheckPlacement("PatternComplete");
    Press("RateUs/confirmButton");
    EXPECT_THAT(opener.opened, ElementsAre("market://details?id=" + Engine::App::Identifier()));
    EXPECT_THAT(PromoManager::GetPromosForPlace("PatternComplete"), IsEmpty());

    PauseFor(4 * kMinute);
    // With the rating answered, the next question is the one about notifications, and it comes
    // after a pause. Its button leads to the settings sheet, where the toggle switches them off.
    Press("NotificationPermission/confirmButton");
    Press("AppDetailsSheet/notificationsToggle");
    EXPECT_FALSE(Platform::DesktopNotifications::IsAllowed());
    // The question has been answered, so it doesn't come back although notifications are off, not
    // even when its window is asked for directly.
    PromoManager::ShowWindow(*PromoManager::GetPromoByType(PromoTypes::NotificationPermission), {});
    EXPECT_FALSE(PopUpManager::IsShowing());
}

// The windows that pay

class PayingWindowTest : public PromotionsTest
{
protected:
    /// Launches with the daily bonus alone, its days giving these coins.
    void LaunchWithDaily(const std::vector<int>& days)
    {
        backend.SetOnlyDailyCoins(days);
        LaunchAs(Player::Returning);
        // Comes after the launch, so the coins that a player starts with don't count in the sums.
        SetWallet({});
    }

    static void OpenDaily()
    {
        PromoManager::ShowWindow(*PromoManager::GetPromoByType(PromoTypes::Daily), {});
    }

    /// Waits for the window to go, and takes the reward panel that it may leave.
    void AwaitGone(const QString& window)
    {
        ASSERT_TRUE(AdvanceUntil([&] { return !Find(window); })) << qPrintable(window);
        // The reward panel may follow the window a little later. Where it comes it is claimed
        // here, since it would otherwise stay over the next window.
        Advance(0.5);
        if (Find("AdsRewadr/claimButton")) {
            Press("AdsRewadr/claimButton");
            ASSERT_TRUE(AdvanceUntil([this] { return !Find("AdsRewadr"); }));
        }
    }

    /// Taps the button as often as asked within one frame.
    void TapAtOnce(const QString& path, int times) const
    {
        ASSERT_TRUE(Find(path)) << qPrintable(path);
        // Emits the signal directly, with no frame in between. A button that is disabled after the
        // first tap would not stop the others, so the window itself has to ignore them.
        for (int tap = 0; tap < times; ++tap)
            QMetaObject::invokeMethod(Find(path), "clicked");
    }

    /// The coins that a balance on screen shows.
    QString ShownCoins() { return Make<BalanceView>("BalanceView {}")->BalanceText(); }
    // The coins in the player's record. A balance that shows anything else has missed a change or
    // counted one twice.
    static QString HeldCoins() { return QString::number(UserManager::Info().currencies.Coins); }
};

TEST_F(PayingWindowTest, TheWelcomeBonusIsPaidOnceBeforeItsWindowGoesAndTheQueueGoesOn)
{
    LaunchWith({});
    // In each case, coins is the whole sum to be paid, the doubling included. A promotion that
    // lists no coins, such as the one with Shields, falls back to the default amount.
    const struct
    {
        const char* what;
        std::vector<Rewardpair> rewards;
        bool doubled;
        int coins;
    } cases[] = {
        {"no reward", {}, false, WelcomeBonusView::DefaultsCointAmount},
        {"the large bonus", {{"Coins", 1000}}, false, 1000},
        {"the large bonus doubled", {{"Coins", 1000}}, true, 2000},
        {"another amount", {{"Shields", 300}}, false, WelcomeBonusView::DefaultsCointAmount},
    };
    for (const auto& [what, rewards, doubled, coins] : cases) {
        SetWallet({});
        const PromoData promo{.Id = "Welcome",
                              .promoType = static_cast<int>(PromoTypes::WelcomeBonus),
                              .PrefabName = "WelcomeBonus",
                              .ShowAddBefore = false,
                              .rewards = rewards};
        PromoManager::ShowWindow(promo, {});
        // Waits in the queue behind the bonus, to show that closing the bonus lets the next window
        // through.
        PopUpManager::ShowAlert(PopUpType::SystemMessage, "next", false, "Next in the queue");
        ASSERT_TRUE(WaitFor("WelcomeBonus/collectButton")) << what;
        Advance(0.3);
        // The text gives the amount before doubling: 1000 in the case that ends with 2000.
        EXPECT_EQ(TextOf("WelcomeBonus/coinsText"), QString("+%1 Coins").arg(doubled ? coins / 2 : coins))
            << what;
        if (doubled) {
            Press("WelcomeBonus/doubleBonusBtn");
            WatchRewardedAd(*this);
        } else {
            TapAtOnce("WelcomeBonus/collectButton", 3);
        }
        // A back press while the bonus is closing must neither pay again nor take the next window
        // with it.
        PressBack();
        ASSERT_TRUE(AdvanceUntil([this] { return !Find("WelcomeBonus"); })) << what;
        // Checked as soon as the window has gone: by then the credit must already be in the
        // record.
        EXPECT_EQ(UserManager::Info().currencies.Coins, coins) << what;
        EXPECT_TRUE(WaitFor("SystemMessage", 2)) << what;
        EXPECT_TRUE(ShowsText("Next in the queue")) << what;
        PopUpManager::Close();
        // Leaves time for a second credit to arrive, if there were one. The whole wallet is
        // compared after that, so any Shields paid would show too.
        Advance(2);
        EXPECT_EQ(backend.GetWallet(), Wallet{.Coins = coins}) << what;
        EXPECT_FALSE(PopUpManager::IsShowing()) << what;
    }
}

class SlowBackendTest : public PromotionsTest
{
protected:
    // Milliseconds on the wall clock, not virtual time.
    static constexpr int kLongestAnswer = 10'000;

    SlowBackendTest()
    {
        options.backend = middleman.Url();
        // The game was opened before the middleman was put in its way.
        Open();
    }

    // Needs the port of the backend, which belongs to the base class and so exists already. It is
    // ready before the constructor's body asks for its address.
    Middleman middleman{backend.Url().port()};
};

TEST_F(SlowBackendTest, TheWelcomeBonusWaitsForItsCreditBeforeItsWindowGoes)
{
    LaunchWith({});
    SetWallet({});
    PromoManager::ShowWindow({.Id = "Welcome",
                              .promoType = static_cast<int>(PromoTypes::WelcomeBonus),
                              .PrefabName = "WelcomeBonus",
                              .ShowAddBefore = false},
                             {});
    Press("WelcomeBonus/collectButton");
    middleman.SetMode(Middleman::Mode::Slow);
    // Virtual time runs on while the answer takes its time, and the window stays until it has come. The
    // answer is late on the wall clock, which frames that draw nothing can outrun by any amount of virtual
    // time.
    waitsForPendingWork = false;
    const auto credited = [] { return UserManager::Info().currencies.Coins > 0; };
    const QDeadlineTimer deadline(kLongestAnswer);
    // Ends with the credit, with the window gone too early, or after ten seconds. The ASSERT below
    // lets only the first of these pass.
    while (!credited() && Find("WelcomeBonus") && !deadline.hasExpired()) {
        Step();
        QThread::msleep(1);
    }
    ASSERT_TRUE(credited());
    // Restored before AdvanceUntil(), which should again wait for the backend's work.
    waitsForPendingWork = true;
    middleman.SetMode(Middleman::Mode::Pass);
    EXPECT_TRUE(AdvanceUntil([this] { return !Find("WelcomeBonus"); }));
    EXPECT_EQ(backend.GetWallet().Coins, WelcomeBonusView::DefaultsCointAmount);
}

TEST_F(PayingWindowTest, AnotherOffersPanelShowsOnlyCoinsThatTheBackendCredited)
{
    LaunchWith({});
    using Item = GetMoreView::ItemType;
    // A refused case has the backend stopped while the ad runs, so the credit can't be made at
    // first. Bombs and Cleaners are there because they must not bring the reward panel.
    const struct
    {
        Item item;
        CurrencyType currency;
        bool refused;
    } cases[] = {
        {Item::Coins, CurrencyType::Coins, true},
        {Item::Bombs, CurrencyType::Bombs, true},
        {Item::Coins, CurrencyType::Coins, false},
        {Item::Cleaners, CurrencyType::Cleaners, false},
    };
    const PromoData promo{.Id = "GetMore",
                          .promoType = static_cast<int>(PromoTypes::GetMore),
                          .PrefabName = "GetMore",
                          .ShowAddBefore = false};
    for (const auto& [item, currency, refused] : cases) {
        const QString what = QString("%1, %2").arg(ToString(currency), refused ? "refused" : "credited");
        SetWallet({});
        PromoManager::ShowWindow(promo, {});
        ASSERT_TRUE(WaitFor("GetMore/watchButton")) << qPrintable(what);
        auto* view = Find<GetMoreView>("GetMore");
        view->Offer(item);
        // Read before the ad, as the window is gone by the time the wallet is compared.
        const int amount = view->property("amount").toInt();
        ASSERT_GT(amount, 0) << qPrintable(what);
        Press("GetMore/watchButton");
        if (refused)
            backend.Stop();
        WatchRewardedAd(*this);
        EXPECT_TRUE(AdvanceUntil([this] { return !Find("GetMore"); })) << qPrintable(what);
        Advance(0.5);
        // The panel belongs to coins that were credited: of the four cases only the third may show
        // it.
        EXPECT_EQ(Find("AdsRewadr") != nullptr, !refused && item == Item::Coins) << qPrintable(what);
        if (Find("AdsRewadr"))
            Press("AdsRewadr/claimButton");
        Advance(3);
        backend.Start();
        // A credit that the backend did not make is kept, and made once it is back.
        if (refused)
            Advance(20);
        EXPECT_EQ(backend.GetWallet().AmountOf(currency), amount) << qPrintable(what);
        EXPECT_EQ(ShownCoins(), HeldCoins()) << qPrintable(what);
    }
}

TEST_F(PayingWindowTest, TheDailyBonusPaysOnceADayAndTheCoinsShownFollowEveryEnding)
{
    LaunchWithDaily({50, 75});

    OpenDaily();
    ASSERT_TRUE(WaitFor("Daily/getRewardButton"));
    // With the backend away the claim fails. It must leave the window open, the button usable and
    // the balance without the 50 coins.
    backend.Stop();
    Press("Daily/getRewardButton");
    Advance(1);
    backend.Start();
    SetWallet({.Coins = 5});
    EXPECT_EQ(ShownCoins(), "5") << "a refused claim";
    ASSERT_TRUE(Find("Daily/getRewardButton")) << "a refused claim is offered again";
    // Three taps in one frame are one claim: 5 + 50, not 5 + 150.
    TapAtOnce("Daily/getRewardButton", 3);
    AwaitGone("Daily");
    EXPECT_EQ(backend.GetWallet().Coins, 5 + 50);
    EXPECT_EQ(ShownCoins(), HeldCoins()) << "a claim";

    // A watched ad doubles the day's gift, and there is no reward panel to show it.
    backend.SetConfig("ShowRewardWindow", false);
    Clock().MoveCalendar(24 * kHour);
    // The new run takes up both the changed setting and the new day. The second day gives 75,
    // doubled to 150, which brings the wallet to 205.
    Relaunch();
    OpenDaily();
    ASSERT_TRUE(WaitFor("Daily/x2RewardButton"));
    Press("Daily/x2RewardButton");
    WatchRewardedAd(*this);
    AwaitGone("Daily");
    EXPECT_EQ(backend.GetWallet().Coins, 5 + 50 + 150);
    EXPECT_EQ(ShownCoins(), HeldCoins()) << "a doubled claim";

    // The third day in a row is beyond the list of days.
    Clock().MoveCalendar(24 * kHour);
    OpenDaily();
    ASSERT_TRUE(WaitFor("Daily/getRewardButton"));
    Press("Daily/getRewardButton");
    AwaitGone("Daily");
    const int coins = backend.GetWallet().Coins;
    // The list has two days, so the exact gift isn't checked, only that something is added to the
    // 205.
    EXPECT_GT(coins, 5 + 200);
    EXPECT_EQ(ShownCoins(), HeldCoins()) << "a day beyond the list";

    // Claimed today already, so the window can just be closed and the wallet must stay as it was.
    OpenDaily();
    Press("Daily/closeWindowButton");
    AwaitGone("Daily");
    EXPECT_EQ(backend.GetWallet().Coins, coins) << "claimed already today";
}

TEST_F(PayingWindowTest, ADailyBonusWithoutDaysOnlyCloses)
{
    // An empty list of days leaves nothing to claim: the window opens without its reward button
    // and pays nothing when closed.
    LaunchWithDaily({});
    OpenDaily();
    ASSERT_TRUE(WaitFor("Daily"));
    EXPECT_FALSE(Find("Daily/getRewardButton"));
    Press("Daily/closeWindowButton");
    AwaitGone("Daily");
    EXPECT_EQ(backend.GetWallet(), Wallet());
    EXPECT_EQ(ShownCoins(), "0");
}

} // namespace
