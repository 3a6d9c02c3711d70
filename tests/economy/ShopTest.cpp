// Spending coins and earning boosters: the booster windows, the album offer and the shop.
#include "backend/account/UserManager.h"
#include "backend/config/GeneralGameConfig.h"
#include "economy/ads/AdsSettings.h"
#include "economy/ads/IAdsManager.h"
#include "economy/promos/PromoManager.h"
#include "economy/shop/AlbumPurchaseView.h"
#include "engine/time/Time.h"
#include "framework/services/ServiceLocator.h"
#include "framework/windows/OpenPopUp.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/library/MenuController.h"
#include "support/AnalyticsLog.h"
#include "support/BoardPlayer.h"
#include "support/HouseAdPlayer.h"
#include "support/OnlineTest.h"

#include <QRegularExpression>

namespace {

using Tessaly::Stitch::UI::MenuController;

// The name is anchored at the start of the logged line and must be followed by a space, so
// "buy_protect" does not count an event that merely begins with it. It goes into the expression
// unescaped, so it must hold no characters that are special there.
int CountEvents(const QString& service, const QString& name)
{
    return static_cast<int>(AnalyticsLog(service).filter(QRegularExpression('^' + name + ' ')).size());
}

// Starts a board straight away, without a walk through the lobby, and compares wallets on both
// sides: the client's copy, and the one that the backend holds.
class BoosterWindowTest : public OnlineTest
{
protected:
    static constexpr int kPattern = 101;

    // Promotions go before the launch, and the wallet is set after it but before the board starts.
    // Configuration that a test changes with SetConfig therefore has to be set before this call.
    void Play(const Wallet& wallet)
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        SetWallet(wallet);
        player.Start(BoardPlayer::Stripes({40, 40}, 4, 10),
                     std::make_shared<PatternMeta>(kPattern, "", 40, 40, 4, false));
    }

    /// The client's wallet is the backend's.
    void ExpectWalletsEqual() { EXPECT_EQ(UserManager::Info().currencies, backend.GetWallet()); }

    // Emits the button's signal with no time passing, so that two calls in a row reach the handler
    // before the window can close or a reply can arrive. The button must be there already.
    void PressAtOnce(const QString& path) const { QMetaObject::invokeMethod(Find(path), "clicked"); }

    BoardPlayer player{*this};
};

TEST_F(BoosterWindowTest, AShieldIsBoughtWithExactlyEnoughCoinsAndOneTooFewLeadsToTheShop)
{
    // One coin short of the price of 25, so the press on the buy button has to end in the window
    // about missing coins.
    Play({.Coins = 24});
    player.Controller().SetCurrentColor(1);
    Press("shieldBooster");
    Advance(0.3);
    EXPECT_EQ(TextOf("ColorProtection/buyButton"), "Buy for 25");
    EXPECT_EQ(TextOf("ColorProtection/adButton"), "3 shields for a video");
    Press("ColorProtection/buyButton");
    Advance(0.3);
    EXPECT_FALSE(Find("ColorProtection"));
    ASSERT_TRUE(Find("OutOfCoins"));
    // The window about missing coins would otherwise still lie over the board when the booster is
    // pressed again.
    PopUpManager::Close();
    Advance(0.5);

    // Exactly the price: 25 - 25 leaves nothing, which is why an empty wallet is expected below.
    SetWallet({.Coins = 25});
    Press("shieldBooster");
    Advance(0.3);
    ASSERT_TRUE(Find("ColorProtection/buyButton"));
    // The two presses stand for a double tap. The shield may be charged, granted and logged only
    // once.
    PressAtOnce("ColorProtection/buyButton");
    PressAtOnce("ColorProtection/buyButton");
    Advance(0.5);
    EXPECT_FALSE(Find("ColorProtection"));
    EXPECT_TRUE(player.Controller().IsColorSafe());
    EXPECT_EQ(backend.GetWallet(), Wallet());
    ExpectWalletsEqual();
    // Counts over the whole test, so it also shows that the refused attempt with 24 coins logged
    // no purchase.
    EXPECT_EQ(CountEvents("firebase", "buy_protect"), 1);
}

TEST_F(BoosterWindowTest, CleanersBoughtForCoinsClearEveryMistakeAtTheirPrice)
{
    Play({.Coins = 20});
    // Three neighbouring cells in the wrong colour give the window something to clear. The
    // assertion after it makes sure of that before any price is checked.
    player.Controller().DragingPixels({{15.5, 0.5}, {16.5, 0.5}, {17.5, 0.5}});
    ASSERT_EQ(player.Controller().TotalMistakes(), 3);
    Press("cleanerBooster");
    Advance(0.3);
    EXPECT_EQ(TextOf("Cleaners/buyButton"), "Buy for 15");
    Press("Cleaners/buyButton");
    Advance(0.5);
    EXPECT_FALSE(Find("Cleaners"));
    EXPECT_EQ(player.Controller().TotalMistakes(), 0);
    // 20 - 15 leaves 5. The whole wallet is compared, so cleaners left over from the purchase
    // would fail here too.
    EXPECT_EQ(backend.GetWallet(), Wallet{.Coins = 5});
    ExpectWalletsEqual();
    EXPECT_EQ(CountEvents("firebase", "buy_unstitch"), 1);
}

TEST_F(BoosterWindowTest, BombsComeInAPackForTheirPriceAndStartBombing)
{
    Play({.Coins = 200});
    Press("bombBooster");
    Advance(0.3);
    // The button says that it buys the pack.
    EXPECT_EQ(TextOf("Bombs/buyButton"), "Buy 5 for 200");
    EXPECT_EQ(TextOf("Bombs/adButton"), "1 bomb for a video");
    Press("Bombs/buyButton");
    Advance(0.5);
    EXPECT_FALSE(Find("Bombs"));
    // All 200 coins are gone and all five bombs are there: starting to bomb takes none from the
    // wallet until one is used.
    EXPECT_EQ(backend.GetWallet(), Wallet{.Bombs = 5});
    ExpectWalletsEqual();
    EXPECT_EQ(TextOf("bombBooster/amount"), "5");
    EXPECT_EQ(player.Controller().CurrentBooster(), BoosterType::Bombs);
}

TEST_F(BoosterWindowTest, TheWayToTheShopShowsOnlyWhileTheShopSellsBoosters)
{
    Play({});
    // Both settings run in one game, so the window has to read the configuration anew when it
    // opens and not keep what it found the first time.
    for (const bool boosterShop : {false, true}) {
        SCOPED_TRACE(boosterShop);
        // The whole configuration is copied and put back with one field changed, which leaves the
        // other settings as they were.
        GeneralConfig config = GeneralGameConfig::Instance().Value();
        config.ShowBoosterShop = boosterShop;
        GeneralGameConfig::Instance().SetValue(config);
        Press("bombBooster");
        Advance(0.3);
        ASSERT_TRUE(Find("Bombs/buyButton"));
        EXPECT_EQ(Find("Bombs/shopButton") != nullptr, boosterShop);
        Press("Bombs/closeButton");
        Advance(0.3);
        EXPECT_FALSE(Find("Bombs"));
    }
}

TEST_F(BoosterWindowTest, AnAdWhoseCreditFailsLeavesNoWindowAndKeepsItsBoostersUntilTheBackendIsBack)
{
    Play({});
    Press("shieldBooster");
    Advance(0.3);
    Press("ColorProtection/adButton");
    // The backend goes after the ad was asked for and before it has been watched, so it is the
    // credit that fails and not the ad.
    backend.Stop();
    WatchRewardedAd(*this);
    Advance(1);
    EXPECT_FALSE(Find("ColorProtection"));
    // The client must not show shields that the backend has not confirmed.
    EXPECT_EQ(UserManager::Info().currencies, Wallet());
    backend.Start();
    // Leaves time for the outstanding credit to be tried again. Exactly 3 shields, the amount on
    // the ad button, show that it was neither lost nor paid twice.
    Advance(20);
    EXPECT_EQ(backend.GetWallet(), Wallet{.Shields = 3});
    ExpectWalletsEqual();
}

TEST_F(BoosterWindowTest, AShieldRefusedAfterItsAdLeavesNoEmptyWindow)
{
    // An ad that gives no shields leaves the shield to be paid for, which an empty wallet cannot.
    backend.SetConfig("ShieldAdAmount", 0);
    // Launches only after the configuration above is set. The wallet is empty, so the price of the
    // shield cannot be met either.
    Play({});
    player.Controller().SetCurrentColor(1);
    Press("shieldBooster");
    Advance(0.3);
    Press("ColorProtection/adButton");
    WatchRewardedAd(*this);
    Advance(1);
    EXPECT_FALSE(Find("ColorProtection"));
    // With neither a shield from the ad nor coins for one, the colour must stay unprotected
    // although the ad was watched to its end.
    EXPECT_FALSE(player.Controller().IsColorSafe());
    ExpectWalletsEqual();
}

TEST_F(BoosterWindowTest, ACleanerAdPaysAtOnceAndAMomentLaterAndThenOffersDouble)
{
    Play({});
    // Two mistakes for the cleaners to clear. They are gone by the end of the first ad, and the
    // wallet still holds all three cleaners, so clearing them took none from it.
    player.Controller().DragingPixels({{15.5, 0.5}, {16.5, 0.5}});
    Press("cleanerBooster");
    Advance(0.3);
    Press("Cleaners/adButton");
    WatchRewardedAd(*this);
    Advance(0.5);
    // Two for the ad: one at once and two a moment later.
    EXPECT_EQ(backend.GetWallet().Cleaners, 3);
    ExpectWalletsEqual();
    EXPECT_EQ(TextOf("cleanerBooster/amount"), "3");
    EXPECT_EQ(player.Controller().TotalMistakes(), 0);
    ASSERT_TRUE(Find("Cleaners/doubleAd"));

    Press("Cleaners/adDoubleButton");
    WatchRewardedAd(*this);
    Advance(0.5);
    // The second ad brings the wallet from 3 to 8, five more, while the window names four. The
    // amount paid and the amount named are therefore checked one by one.
    EXPECT_EQ(backend.GetWallet().Cleaners, 8);
    ExpectWalletsEqual();
    EXPECT_EQ(TextOf("Cleaners/successText"), "+4");
    Press("Cleaners/okButton");
    Advance(0.3);
    EXPECT_FALSE(Find("Cleaners"));
}

TEST_F(BoosterWindowTest, OnceTheDoubleOffersOfAGameAreTakenAnAdGoesStraightToItsSuccess)
{
    // One double offer for the game. The limit is set before the launch, and both ads below run in
    // the same game, so that the second one finds it used up.
    backend.SetConfig("DoubleBoosterLimit", 1);
    Play({});
    Press("bombBooster");
    Advance(0.3);
    Press("Bombs/adButton");
    WatchRewardedAd(*this);
    Advance(0.3);
    ASSERT_TRUE(Find("Bombs/doubleAd"));
    Press("Bombs/adDoubleButton");
    WatchRewardedAd(*this);
    Advance(0.3);
    EXPECT_EQ(TextOf("Bombs/successText"), "+2");
    // One bomb from the first ad and two from the doubled one make three.
    EXPECT_EQ(backend.GetWallet().Bombs, 3);
    ExpectWalletsEqual();
    Press("Bombs/okButton");

    // Emptied so that the single bomb at the end can only come from the next ad.
    SetWallet({});
    Press("bombBooster");
    Advance(0.3);
    Press("Bombs/adButton");
    WatchRewardedAd(*this);
    Advance(0.3);
    EXPECT_FALSE(Find("Bombs/doubleAd"));
    EXPECT_EQ(TextOf("Bombs/successText"), "+1");
    EXPECT_EQ(backend.GetWallet().Bombs, 1);
}

TEST_F(BoosterWindowTest, WithTheBackendDownTheWindowGoesAndNothingIsSpent)
{
    Play({.Coins = 1000});
    player.Controller().DragingPixels({{15.5, 0.5}});
    // Stopped only once the game is running and a mistake is on the board, so that the purchase is
    // the request that fails.
    backend.Stop();
    Press("cleanerBooster");
    Advance(0.3);
    Press("Cleaners/buyButton");
    Advance(1);
    EXPECT_FALSE(Find("Cleaners"));
    // The mistake is still there: cleaning must wait for the backend's consent and not run ahead
    // of it.
    EXPECT_EQ(player.Controller().TotalMistakes(), 1);
    EXPECT_EQ(UserManager::Info().currencies.Coins, 1000);
    backend.Start();
    // The backend's own figure is read as well, since the client's alone would not show a charge
    // made on the other side.
    EXPECT_EQ(backend.GetWallet().Coins, 1000);
}

TEST_F(BoosterWindowTest, AMilestoneGiftIsGivenOnceAndAVideoPaysAtLeastThePlainGift)
{
    // A multiplier that is no number must not make the video worth less than no video.
    Tessaly::Ads::AdsSettings ads = Tessaly::Ads::AdsManagerConfig::Instance().Value();
    // The loop takes references, so the edit lands in the local copy, which then replaces the
    // settings as a whole.
    for (Tessaly::Ads::AdsPlaceRewarded& place : ads.adsPlacesRewarded) {
        if (place.Name == "LevelProgressReward")
            place.Reward = "x2";
    }
    Tessaly::Ads::AdsManagerConfig::Instance().SetValue(ads);
    Play({});
    // The step is passed as a QVariant, as the window receives it, so that the loop at the end can
    // also send values that are no numbers.
    const auto offer = [](const QVariant& step) {
        PopUpManager::ShowAlert(PopUpType::LevelProgressReward, "LevelProgressReward", true, " ", 0, {}, {},
                                step);
    };

    // The shipped gifts: 10 coins, a shield, a cleaner, a bomb and 30 coins.
    offer(0);
    ASSERT_TRUE(WaitFor("LevelProgressReward/watchButton"));
    // "x2" does not read as a number, so the multiplier falls back to 1, and the video pays the
    // plain 10 coins.
    EXPECT_EQ(TextOf("LevelProgressReward/watchButton"), "Watch a video, collect ×1");
    Press("LevelProgressReward/watchButton");
    WatchRewardedAd(*this);
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("LevelProgressReward"); }));
    EXPECT_EQ(backend.GetWallet(), Wallet{.Coins = 10});

    offer(1);
    ASSERT_TRUE(WaitFor("LevelProgressReward/cancelButton"));
    // Three presses with no time between them, two to take the plain gift and one for the video.
    // Together they may give one shield and no more.
    PressAtOnce("LevelProgressReward/cancelButton");
    PressAtOnce("LevelProgressReward/cancelButton");
    PressAtOnce("LevelProgressReward/watchButton");
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("LevelProgressReward"); }));
    EXPECT_EQ(backend.GetWallet(), (Wallet{.Coins = 10, .Shields = 1}));
    ExpectWalletsEqual();

    // With five gifts the valid steps are 0 to 4, so 5 and -1 lie just outside. "first" and an
    // empty value would both convert to 0 with toInt(), which is the first gift, so they have to
    // be refused before any conversion is relied on.
    for (const QVariant& step : {QVariant(5), QVariant(-1), QVariant("first"), QVariant()}) {
        offer(step);
        Advance(0.5);
        EXPECT_FALSE(Find("LevelProgressReward")) << qPrintable(step.toString());
        // The window manager must be free as well: a window that has vanished but still counts as
        // showing would fail here.
        EXPECT_FALSE(PopUpManager::IsShowing()) << qPrintable(step.toString());
    }
    EXPECT_EQ(backend.GetWallet(), (Wallet{.Coins = 10, .Shields = 1}));
}

// Starts in the lobby of a returning player. Here the equality of wallets also covers the balance
// that the player reads on the screen.
class LobbyShopTest : public OnlineTest
{
protected:
    void SetUp() override
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        // The tests press patterns by their number, so the launch counts as done only when the
        // catalogue knows one of them. A failure here keeps the test's body from running.
        ASSERT_TRUE(AdvanceUntil([] { return MenuController::instance->GetPatternMeta(303) != nullptr; }));
        Advance(0.5);
    }

    // Press and then wait long enough for a window to open or close. Tests use Press alone where
    // the very next step must follow without that pause.
    void Go(const QString& path)
    {
        Press(path);
        Advance(0.6);
    }

    void ExpectWalletsEqual()
    {
        EXPECT_EQ(UserManager::Info().currencies, backend.GetWallet());
        EXPECT_EQ(TextOf("btnBalance/balanceTxt"), QString::number(backend.GetWallet().Coins));
    }
};

TEST_F(LobbyShopTest, ALockedPatternOffersItsAlbumWhichIsBoughtOnceTheBackendAgrees)
{
    // One coin less than the price of 300.
    SetWallet({.Coins = 299});
    Go("In Bloom");
    Go("pattern303");
    EXPECT_EQ(TextOf("AlbumBuyConfirm/buyButton"), "Unlock for 300");
    EXPECT_FALSE(Find("AlbumBuyConfirm/patternForAdsButton"));
    Go("AlbumBuyConfirm/buyButton");
    EXPECT_FALSE(Find("AlbumBuyConfirm"));
    ASSERT_TRUE(Find("OutOfCoins"));
    PopUpManager::Close();
    Advance(0.5);

    // A refusal leaves the offer open, and buys nothing.
    SetWallet({.Coins = 300});
    Go("pattern303");
    // Stopped with the offer already open, so that only the purchase itself meets the missing
    // backend.
    backend.Stop();
    Go("AlbumBuyConfirm/buyButton");
    Advance(1);
    EXPECT_TRUE(Find("AlbumBuyConfirm/buyButton"));
    EXPECT_FALSE(Find("AlbumBuyConfirm/okButton"));
    EXPECT_EQ(CountEvents("firebase", "buy_album"), 0);
    backend.Start();
    // Gives any notice about the failed attempt time to go, so that the search for "Connection
    // Problems" below can only find a new one.
    Advance(2.5);

    QMetaObject::invokeMethod(Find("AlbumBuyConfirm/buyButton"), "clicked");
    QMetaObject::invokeMethod(Find("AlbumBuyConfirm/buyButton"), "clicked");
    Advance(0.6);
    EXPECT_TRUE(Find("AlbumBuyConfirm/okButton"));
    // The second press sent nothing for the backend to refuse.
    EXPECT_FALSE(ShowsText("Connection Problems"));
    // Covers the attempt without coins, the one without a backend and the double press: of all
    // these, one purchase is logged.
    EXPECT_EQ(CountEvents("firebase", "buy_album"), 1);
    EXPECT_EQ(backend.GetWallet().Coins, 0);
    ExpectWalletsEqual();
    // It says what it does, as the album's page says it after its own purchase.
    EXPECT_EQ(TextOf("AlbumBuyConfirm/albumName"), "In Bloom");
    EXPECT_EQ(TextOf("AlbumBuyConfirm/okButton"), "Open the album");
    Go("AlbumBuyConfirm/okButton");
    EXPECT_FALSE(Find("AlbumBuyConfirm"));
}

TEST_F(LobbyShopTest, TheOfferShowsItsPictureCutToItsFrameAndNeverStretched)
{
    Go("In Bloom");
    // A tall picture, a square one and a wide one.
    for (const char* pattern : {"pattern301", "pattern303", "pattern304"}) {
        SCOPED_TRACE(pattern);
        Go(pattern);
        const QQuickItem* preview = Find("AlbumBuyConfirm/preview");
        ASSERT_TRUE(preview);
        const QSize texels = preview->property("texels").toSize();
        // Held as floating point although the properties are whole numbers, so that the division
        // of width by height below keeps its fraction.
        const QSizeF shown(preview->property("shownWidth").toInt(), preview->property("shownHeight").toInt());
        ASSERT_FALSE(texels.isEmpty());
        // A cut takes from one side only, so at least one side is shown in full. In a square
        // frame, for instance, a picture of 300 by 400 would show 300 by 300: the widths match,
        // and the height stays within the picture.
        EXPECT_TRUE(shown.width() == texels.width() || shown.height() == texels.height());
        EXPECT_LE(shown.width(), texels.width());
        EXPECT_LE(shown.height(), texels.height());
        // Within the rounding of one texel.
        EXPECT_NEAR(shown.width() / shown.height(), preview->width() / preview->height(), 1 / shown.height());
        Go("AlbumBuyConfirm/closeButton");
    }
}

TEST_F(LobbyShopTest, TheBoosterOffersAndTheSectionButtonsFollowTheConfiguration)
{
    for (const bool boosterShop : {false, true}) {
        SCOPED_TRACE(boosterShop);
        GeneralConfig config = GeneralGameConfig::Instance().Value();
        config.ShowBoosterShop = boosterShop;
        GeneralGameConfig::Instance().SetValue(config);
        Go("btnBalance");
        ASSERT_TRUE(Find("Shop/freeCoinsButton"));
        EXPECT_EQ(Find("Shop/boostersSection") != nullptr, boosterShop);
        // The button for the coins goes along with the one for the boosters: with a single section
        // there is nothing to switch between.
        EXPECT_EQ(Find("Shop/coinsSection") != nullptr, boosterShop);
        EXPECT_EQ(Find("Shop/boosterOffer0") != nullptr, boosterShop);
        Go("Shop/closeButton");
        EXPECT_FALSE(Find("Shop"));

        // Asked for its boosters, a shop without them stays at its coins, with the coins' balance.
        OpenPopUp::OpenShop(true);
        Advance(2);
        ASSERT_TRUE(Find("Shop"));
        // 1 stands for the boosters' section and 0 for the coins' one. The request for boosters is
        // honoured only while they are sold.
        EXPECT_EQ(Find("Shop")->property("coinsBooster").toInt(), boosterShop ? 1 : 0);
        EXPECT_EQ(Find("Shop/coinsBalance") == nullptr, boosterShop);
        Go("Shop/closeButton");
    }
}

TEST_F(LobbyShopTest, ADiscountCountsDownAndTheEndedOneShowsThePriceThatWillBeCharged)
{
    Go("Sweet Shop");
    Go("pattern402");
    // A discount without an end has no countdown.
    EXPECT_EQ(TextOf("AlbumBuyConfirm/buyButton"), "Unlock for 250");
    EXPECT_FALSE(Find("AlbumBuyConfirm/timer"));

    // A copy, so that the end given to the discount here does not change the album that the
    // controller holds.
    Album album = *MenuController::instance->GetAlbumById(4);
    album.HasEndDiscount = true;
    // 26 hours, 3 minutes and 4 seconds from now, 93784 seconds. More than a day is chosen to show
    // that the hours run on past 24.
    album.discountEndTime = Engine::Time::UtcNow().toSecsSinceEpoch() + 26 * 3600 + 3 * 60 + 4;
    // Opens the window that already shows with the changed album, so it has to take up the
    // countdown that it lacked a moment ago.
    Find<Tessaly::UI::Stitch::AlbumPurchaseView>("AlbumBuyConfirm")->Open(album, nullptr);
    Advance(0.1);
    // The seconds are left out of the comparison, because some of them have passed by now.
    EXPECT_TRUE(TextOf("AlbumBuyConfirm/timerText").startsWith("26h 3m "));
    // One second more than the discount had left when it was set, so it has certainly ended.
    Clock().MoveCalendar(26 * 3600 + 3 * 60 + 5);
    // A little over a second lets the countdown take its next step and notice the end. The price
    // then returns from 250 to 400.
    Advance(1.1);
    EXPECT_FALSE(Find("AlbumBuyConfirm/timer"));
    EXPECT_EQ(TextOf("AlbumBuyConfirm/buyButton"), "Unlock for 400");
}

TEST_F(LobbyShopTest, APatternForAnAdOpensAtOnceAndAClosedAdLeavesTheCoinOffer)
{
    Go("In Bloom");
    Go("pattern302");
    ASSERT_TRUE(Find("AlbumBuyConfirm/patternForAdsButton"));
    Press("AlbumBuyConfirm/patternForAdsButton");
    // Closed before its end, the ad unlocks nothing. The window stays for the coins but withdraws
    // the ad.
    SkipRewardedAd(*this);
    EXPECT_TRUE(Find("AlbumBuyConfirm/buyButton"));
    EXPECT_FALSE(Find("AlbumBuyConfirm/patternForAdsButton"));
    Go("AlbumBuyConfirm/closeButton");
    EXPECT_FALSE(Find("AlbumBuyConfirm"));

    // Opened anew, the same pattern offers its ad again: the withdrawal lasted only as long as
    // that window.
    Go("pattern302");
    Press("AlbumBuyConfirm/patternForAdsButton");
    WatchRewardedAd(*this);
    ASSERT_TRUE(AdvanceUntil([] { return MenuController::instance->IsGame(); }));
    EXPECT_EQ(MenuController::instance->CurrentMeta->PatternId, 302);
    // The spelling is the one under which the event is logged. One event for two ads shows that
    // the closed one counted for nothing.
    EXPECT_EQ(CountEvents("firebase", "reworded_video_pattern_unlock"), 1);
    EXPECT_FALSE(Find("AlbumBuyConfirm"));
}

TEST_F(LobbyShopTest, TheShopsCoinsAndBoostersLeaveEveryWalletEqual)
{
    SetWallet({.Coins = 25});
    Go("btnBalance");
    ASSERT_TRUE(Find("Shop"));
    Press("Shop/freeCoinsButton/watchButton");
    WatchRewardedAd(*this);
    ASSERT_TRUE(WaitFor("AdsRewadr/claimButton"));
    // The ad has been watched, but the balance on the screen stays at 25 until the reward is
    // claimed.
    EXPECT_EQ(TextOf("btnBalance/balanceTxt"), "25");
    Go("AdsRewadr/claimButton");
    Advance(2);
    EXPECT_GT(backend.GetWallet().Coins, 25);
    ExpectWalletsEqual();

    // A credit that the backend does not make shows no reward, and is made once it is back.
    Advance(300);
    // Taken after the wait that makes the button usable again, as the mark that the late credit
    // has to exceed.
    const int coins = backend.GetWallet().Coins;
    backend.Stop();
    Press("Shop/freeCoinsButton/watchButton");
    WatchRewardedAd(*this);
    Advance(2);
    EXPECT_FALSE(Find("AdsRewadr"));
    backend.Start();
    Advance(20);
    EXPECT_GT(backend.GetWallet().Coins, coins);
    ExpectWalletsEqual();

    SetWallet({.Coins = 25});
    Go("Shop/boostersSection");
    Go("Shop/boosterOffer0/buyButton");
    Advance(1);
    // The shield cost all 25 coins.
    EXPECT_EQ(backend.GetWallet(), (Wallet{.Shields = 1}));
    ExpectWalletsEqual();
    EXPECT_FALSE(Find("Shop/boosterOffer0/buyButton")->isEnabled());
    // The signal is emitted directly, which works on a disabled button too. The handler itself has
    // to refuse, not just the button.
    QMetaObject::invokeMethod(Find("Shop/boosterOffer0/buyButton"), "clicked");
    Advance(1);
    EXPECT_EQ(backend.GetWallet(), (Wallet{.Shields = 1}));
}

TEST_F(LobbyShopTest, FreeCoinsWaitForTheirPlacesIntervalAndShowHowLong)
{
    Go("btnBalance");
    // Kept for the whole test: the shop stays open beneath the ad and the reward, and the same
    // button has to change its state.
    const QQuickItem* button = Find("Shop/freeCoinsButton/watchButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(TextOf("Shop/freeCoinsButton/watchButton"), "+50");
    Press("Shop/freeCoinsButton/watchButton");
    WatchRewardedAd(*this);
    ASSERT_TRUE(WaitFor("AdsRewadr/claimButton"));
    Go("AdsRewadr/claimButton");
    Advance(2);

    // Five minutes by the shipped configuration.
    EXPECT_FALSE(button->isEnabled());
    // The countdown comes after what the button gives.
    EXPECT_TRUE(TextOf("Shop/freeCoinsButton/watchButton").startsWith("+50 · next in 4m "));
    // A full interval from here, which surely outlasts what is left of the countdown.
    Advance(300);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(TextOf("Shop/freeCoinsButton/watchButton"), "+50");
}

TEST_F(LobbyShopTest, LeavingTheShopTellsWhetherItsBoostersWereSeen)
{
    Go("btnBalance");
    Go("Shop/closeButton");
    EXPECT_FALSE(Find("Shop"));
    EXPECT_EQ(CountEvents("firebase", "fb_coins_shop_show"), 1);
    EXPECT_EQ(CountEvents("firebase", "fb_coins_shop_chancel"), 1);

    Go("btnBalance");
    Go("Shop/boostersSection");
    Go("Shop/closeButton");
    // Leaving after a look at the boosters logs two events where leaving from the coins logs one:
    // 1 + 2 = 3.
    EXPECT_EQ(CountEvents("firebase", "fb_coins_shop_chancel"), 3);
    EXPECT_EQ(CountEvents("facebook", "fb_coins_shop_chancel"), 3);
}

/// The shop and the daily bonus have banner places of their own, which the shipped configuration leaves
/// without a banner.
class ShopBannerTest : public OnlineTest
{
protected:
    void LaunchWithShopBanner(bool enabled) { LaunchWithBanner("Shop", enabled); }

    // Ad settings and promotions must be in place before the launch. The placements checked
    // afterwards bring up a banner whose place is "AlbumClose", so that a banner left as it was
    // can be told from one shown anew for "Lobby".
    void LaunchWithBanner(const QString& screen, bool enabled)
    {
        Tessaly::Ads::AdsSettings ads = Tessaly::Ads::AdsManagerConfig::Instance().Value();
        for (Tessaly::Ads::AdsPlaceBanner& place : ads.adsPlacesBanner) {
            // Only the named place changes. The other one keeps its shipped setting, which matters
            // for the daily bonus, since the way to it leads through the shop.
            if (place.Name == screen)
                place.Enabled = enabled;
        }
        Tessaly::Ads::AdsManagerConfig::Instance().SetValue(ads);
        // The daily bonus opens from the shop alone, so that no placement brings it unasked.
        Engine::Json daily = backend.ReadContent("property-sets/Promos.json")["Daily"];
        daily.Set("PlacesToShow", Engine::Json::Array());
        backend.ClearPromotions();
        backend.SetProperty("Promos", "Daily", daily);
        LaunchAs(Player::Returning);
        PromoManager::CheckPlacement("Lobby");
        PromoManager::CheckPlacement("AlbumClose");
        PromoManager::CheckPlacement("Lobby");
        ASSERT_TRUE(AdvanceUntil([] { return Ads().IsBannerShowed(); }));
        ASSERT_EQ(Ads().GetCurrentBannerAdsPlace(), "AlbumClose");
    }

    /// The banner while the shop is open, and after it has closed.
    std::pair<QString, QString> BannersOfTheShop()
    {
        Press("btnBalance");
        Advance(1);
        // Read while the shop is still open. The pause before it lets the change of banners
        // finish.
        const QString inShop = Banner();
        Press("Shop/closeButton");
        Advance(1);
        EXPECT_FALSE(Find("Shop"));
        return {inShop, Banner()};
    }

    /// The banner while the daily bonus, opened from the shop, is open, and once its gift is collected and
    /// the window has gone.
    std::pair<QString, QString> BannersOfTheDaily()
    {
        Press("btnBalance");
        Advance(1);
        Press("Shop/dailyButton");
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a method that returns
        // a value.
        EXPECT_TRUE(WaitFor("Daily/getRewardButton"));
        Advance(1);
        const QString inDaily = Banner();
        Press("Daily/getRewardButton");
        EXPECT_TRUE(AdvanceUntil([this] { return !Find("Daily"); }));
        Advance(1);
        return {inDaily, Banner()};
    }

    // An empty string stands for no banner on the screen, so a place remembered from a hidden
    // banner is not reported.
    static QString Banner() { return Ads().IsBannerShowed() ? Ads().GetCurrentBannerAdsPlace() : QString(); }

    // Looked up at each call and dereferenced, so it may be used only after the launch has
    // registered the service.
    static Tessaly::Ads::IAdsManager& Ads()
    {
        return *Tessaly::ServiceLocator::Get<Tessaly::Ads::IAdsManager>();
    }
};

TEST_F(ShopBannerTest, TheShopsBannerTakesTheLobbysPlaceUntilTheShopCloses)
{
    LaunchWithShopBanner(true);
    // After the shop's own banner the earlier one returns under its old place, "AlbumClose".
    EXPECT_EQ(BannersOfTheShop(), std::pair(QString("Shop"), QString("AlbumClose")));
    EXPECT_TRUE(Find("BannerAd"));
}

TEST_F(ShopBannerTest, AShopWithoutABannerHidesTheLobbysUntilItCloses)
{
    LaunchWithShopBanner(false);
    // Here the banner was hidden, and what comes back is asked for anew under "Lobby".
    EXPECT_EQ(BannersOfTheShop(), std::pair(QString(), QString("Lobby")));
}

TEST_F(ShopBannerTest, TheDailyBonusBannerTakesTheLobbysPlaceUntilTheDailyCloses)
{
    LaunchWithBanner("Daily", true);
    // "Lobby" even though the daily bonus has a banner: the shop on the way there has none, and
    // has already hidden the first one.
    EXPECT_EQ(BannersOfTheDaily(), std::pair(QString("Daily"), QString("Lobby")));
}

TEST_F(ShopBannerTest, ADailyBonusWithoutABannerHidesTheLobbysUntilItCloses)
{
    LaunchWithBanner("Daily", false);
    // The lobby's banner, which the shop brought back, is gone while the daily bonus shows.
    EXPECT_EQ(BannersOfTheDaily(), std::pair(QString(), QString("Lobby")));
}

} // namespace
