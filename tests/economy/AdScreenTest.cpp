// The pieces that put the ads service on screen: the rewarded popup, the spinner, the board's rotating
// booster buttons and the banner of a screen.
#include "backend/account/UserManager.h"
#include "economy/ads/AdsShifter.h"
#include "economy/ads/IAdsManager.h"
#include "economy/ads/RewardedAds.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/RewardWindowView.h"
#include "framework/popups/PopupManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/windows/PopUpManager.h"
#include "support/BoardPlayer.h"
#include "support/HouseAdPlayer.h"
#include "support/OnlineTest.h"

namespace {

using Tessaly::ServiceLocator;
using Tessaly::Ads::IAdsManager;
using Tessaly::Popups::PopupManager;
using Tessaly::Popups::PopupShow;

// Each test starts in a running game with a returning player and reaches the ads service through
// its interface, so what is checked is what the screens themselves use.
class AdScreenTest : public OnlineTest
{
protected:
    void SetUp() override
    {
        // The promotions go before the launch, so that the game comes up against a backend that
        // offers none.
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
    }

    static IAdsManager& Ads() { return *ServiceLocator::Get<IAdsManager>(); }
};

// The popup takes a place name and, if given, an amount. The name alone shows the place's own
// amount, 50 for Coins; a second parameter wins over it, so 80 shows "+ 80". Paying out is not the
// popup's job, so a watched ad leaves the wallet as it was.
TEST_F(AdScreenTest, TheRewardedPopupShowsItsCoinsAndGrantsNothingItself)
{
    auto& popups = *ServiceLocator::Get<PopupManager>();
    for (const auto& [params, shown] :
         {std::pair(QVariantList{"Coins"}, "+ 50"), std::pair(QVariantList{"Coins", 80}, "+ 80"),
          // "x2" is no number of coins.
          std::pair(QVariantList{"Daily"}, "+ 0")}) {
        // Replacing the current popup lets each pass open the same one again without closing the
        // last.
        ASSERT_TRUE(popups.ShowPopup("RewardAdPopup", PopupShow::REPLACE_CURRENT, params));
        Advance(0.3);
        EXPECT_EQ(TextOf("RewardAdPopup/coinsRewardedText"), shown);
    }
    // The popup of the last pass is still open here, and its button is the one pressed. The wallet
    // is set first, so that 10 coins before and after mean that nothing was credited.
    SetWallet({.Coins = 10});
    Press("RewardAdPopup/adButton");
    WatchRewardedAd(*this);
    Advance(0.5);
    EXPECT_EQ(backend.GetWallet().Coins, 10);
}

// The panel's words are not simply the currency's key. Shields and Bombs lose their plural at an
// amount of 1, Coins keep it, and Cleaners are called Unpicks.
TEST_F(AdScreenTest, TheRewardPanelNamesTheCurrencyAndAmountOfItsReward)
{
    for (const auto& [reward, shown] :
         {std::pair(Rewardpair{"Coins", 1}, "+1 Coins"), std::pair(Rewardpair{"Coins", 150}, "+150 Coins"),
          std::pair(Rewardpair{"Shields", 1}, "+1 Shield"), std::pair(Rewardpair{"Shields", 3}, "+3 Shields"),
          std::pair(Rewardpair{"Cleaners", 2}, "+2 Unpicks"), std::pair(Rewardpair{"Bombs", 1}, "+1 Bomb")}) {
        bool given = false;
        ASSERT_TRUE(PromoManager::ShowRewardWindow({reward}, [&given] { given = true; })) << shown;
        ASSERT_TRUE(WaitFor("AdsRewadr/claimButton")) << shown;
        EXPECT_EQ(TextOf("AdsRewadr/coinsText"), shown);
        Press("AdsRewadr/claimButton");
        // The window must be gone before the next pass, or the next search for its button could
        // find the old one.
        EXPECT_TRUE(AdvanceUntil([this] { return !Find("AdsRewadr"); })) << shown;
        EXPECT_TRUE(given) << shown;
    }
}

// The rewards of one window are credited separately. In the second case the 20 coins stay in the
// wallet although the Gems are refused, and the success action still does not run, because it
// needs all of them.
TEST_F(AdScreenTest, ARewardWindowReportsSuccessOnlyOnceEveryCreditHasSucceeded)
{
    const struct
    {
        const char* what;
        std::vector<Rewardpair> rewards;
        bool backendUp;
        Wallet credited;
        bool succeeded;
    } cases[] = {
        {"all credited", {{"Coins", 20}, {"Bombs", 2}}, true, {.Coins = 20, .Bombs = 2}, true},
        {"one refused", {{"Coins", 20}, {"Gems", 1}}, true, {.Coins = 20}, false},
        {"the backend down", {{"Coins", 20}}, false, {}, false},
    };
    for (const auto& [what, rewards, backendUp, credited, succeeded] : cases) {
        SetWallet({});
        auto* window = Make<RewardWindowView>("RewardWindow {}");
        ASSERT_TRUE(window) << what;
        int successes = 0;
        // Successes are counted rather than flagged, so that an action run once for each reward
        // would show up as 2.
        window->InitRewardWindow(rewards, [&successes] { ++successes; });
        ASSERT_TRUE(WaitFor("RewardWindow/claimButton")) << what;
        if (!backendUp)
            backend.Stop();
        Press("RewardWindow/claimButton");
        EXPECT_TRUE(AdvanceUntil([this] { return !Find("RewardWindow"); })) << what;
        // Where no success is expected this waits out the whole limit of 10, so a success that
        // comes late is caught as well.
        EXPECT_TRUE(AdvanceUntil([&] { return successes > 0; }, 10) == succeeded) << what;
        EXPECT_EQ(successes, succeeded ? 1 : 0) << what;
        // Starts the backend in every pass, so that the wallet can be compared and the next case
        // begins with a running backend.
        backend.Start();
        EXPECT_EQ(backend.GetWallet(), credited) << what;
    }
}

TEST_F(AdScreenTest, TheSpinnerShowsFromTheStartOfAVideoToItsEnd)
{
    EXPECT_FALSE(Find("AdsSpinner/spinner"));
    RewardedAds::Show(AdsLocations::Promo, {}, {}, {});
    // One step is enough: the spinner has to be there as soon as the video is asked for.
    Step();
    EXPECT_TRUE(Find("AdsSpinner/spinner"));
    SkipRewardedAd(*this);
    EXPECT_FALSE(Find("AdsSpinner/spinner"));
}

// Banners form a stack of places. ImportPattern covers AlbumClose, which came after Lobby, so
// closing the screen has to bring back AlbumClose and not the first one.
TEST_F(AdScreenTest, AScreensBannerGivesWayToTheOneBeforeWhenItCloses)
{
    PromoManager::CheckPlacement("Lobby");
    PromoManager::CheckPlacement("AlbumClose");
    Advance(0.5);
    ASSERT_TRUE(Ads().IsBannerShowed());
    QQuickItem* screen = Make("BannerAdPlacer { adPlacementID: \"ImportPattern\" }");
    Advance(0.5);
    EXPECT_EQ(Ads().GetCurrentBannerAdsPlace(), "ImportPattern");
    EXPECT_TRUE(Find("BannerAd"));
    // Hiding the screen already counts as closing it.
    screen->setVisible(false);
    Advance(0.5);
    EXPECT_TRUE(Ads().IsBannerShowed());
    EXPECT_EQ(Ads().GetCurrentBannerAdsPlace(), "AlbumClose");
    // Destroying the hidden screen must not close it a second time, which would take away the
    // AlbumClose banner too.
    Engine::Destroy(screen);
    Advance(0.5);
    EXPECT_EQ(Ads().GetCurrentBannerAdsPlace(), "AlbumClose");
}

// Fit works on plain numbers and needs no running game. It answers the bottom and top edges of the
// panel as fractions of the screen height, counted from the bottom: a bottom banner of 150 on 2340
// lifts the bottom to 150 / 2340, and a top banner of 234 lowers the top to 0.9.
TEST(AdsShifter, KeepsAPanelInsideATallScreensSafeAreaAndClearOfTheBanner)
{
    using Tessaly::Ads::AdsShifter;
    using Tessaly::Ads::BANNER_POS;
    using Tessaly::Ads::BannerOffsets;
    const QSizeF phone(1080, 2340);
    const QRectF whole({}, phone);
    // The notch takes 180 of 2340, and half of that, 90, comes off each end, wherever the safe
    // area really lies. At 1920 / 1080, about 1.78, the safe area is ignored. A banner of 3000
    // would give a bottom above 1, so it is held at 1 and the panel has no height left.
    const struct
    {
        const char* what;
        QSizeF screen;
        QRectF safeArea;
        std::optional<BannerOffsets> banner;
        AdsShifter::Anchors expected;
    } cases[] = {
        {"no banner", phone, whole, std::nullopt, {0, 1}},
        {"a bottom banner",
         phone,
         whole,
         BannerOffsets{{BANNER_POS::BOTTOM, 150}, {BANNER_POS::TOP, 0}},
         {150 / 2340.0, 1}},
        {"a top banner", phone, whole, BannerOffsets{{BANNER_POS::TOP, 234}}, {0, 0.9}},
        // 2340 high and 1080 wide leaves a band of 2160 / 2340 of the screen, centred.
        {"a notch on a tall screen",
         phone,
         QRectF(0, 180, 1080, 2160),
         std::nullopt,
         {90 / 2340.0, 1 - 90 / 2340.0}},
        {"a notch on a screen below 1.8",
         QSizeF(1080, 1920),
         QRectF(0, 100, 1080, 1820),
         std::nullopt,
         {0, 1}},
        {"a banner taller than the screen", phone, whole, BannerOffsets{{BANNER_POS::BOTTOM, 3000}}, {1, 1}},
    };
    for (const auto& [what, screen, safeArea, banner, expected] : cases) {
        const AdsShifter::Anchors anchors = AdsShifter::Fit(screen, safeArea, banner);
        EXPECT_NEAR(anchors.bottom, expected.bottom, 1e-9) << what;
        EXPECT_NEAR(anchors.top, expected.top, 1e-9) << what;
    }
}

// AdsShifter resizes the item named by globalRect, not itself, so the test measures the panel next
// to it.
TEST_F(AdScreenTest, AShiftedPanelRisesAboveTheBannerAndFallsBackWhenItGoes)
{
    QQuickItem* screen = Make("Item { anchors.fill: parent; Item { id: panel; objectName: \"panel\" } "
                              "AdsShifter { globalRect: panel } }");
    const auto* panel = screen->findChild<QQuickItem*>("panel");
    ASSERT_TRUE(panel);
    Advance(0.5);
    EXPECT_DOUBLE_EQ(panel->height(), screen->height());

    PromoManager::CheckPlacement("Lobby");
    PromoManager::CheckPlacement("AlbumClose");
    Advance(0.5);
    ASSERT_TRUE(Ads().IsBannerShowed());
    // The offsets are read only after the banner is known to show, since they are reached through
    // a pointer-like result.
    const int banner = Ads().GetBannerOffsets()->at(Tessaly::Ads::BANNER_POS::BOTTOM);
    ASSERT_GT(banner, 0);
    EXPECT_DOUBLE_EQ(panel->y(), 0);
    // The banner's height is in screen pixels and the panel's in units of its parent, so only the
    // ratio carries over. A banner of 150 on a screen of 2340 would leave the panel about 0.936 of
    // the full height. The top stays at 0, so all of the loss is at the bottom.
    EXPECT_NEAR(panel->height(),
                screen->height() *
                    (1 - banner / static_cast<double>(Engine::Stage::Instance().ScreenSize().height())),
                1e-6);

    Ads().HideBanners();
    Advance(0.5);
    EXPECT_DOUBLE_EQ(panel->height(), screen->height());
}

TEST_F(AdScreenTest, TheBoardsBoosterButtonsTakeTurnsAndSkipABoosterThePlayerHasEnoughOf)
{
    // Four shields are enough to drop the shield's button, while the player has no cleaners or
    // bombs.
    SetWallet({.Shields = 4});
    BoardPlayer player(*this);
    player.Start(BoardPlayer::Stripes({40, 40}, 4, 10),
                 std::make_shared<PatternMeta>(101, "", 40, 40, 4, false));
    Advance(0.1);
    // Every twelve seconds, by the shipped configuration.
    const auto shown = [this] {
        // Collects every button on screen, so comparing with a list of one name also proves that
        // the other two are hidden.
        QStringList names;
        for (const QString name : {"rewardShield", "rewardCleaner", "rewardBomb"}) {
            if (Find(name))
                names << name;
        }
        return names;
    };
    EXPECT_EQ(shown(), QStringList());
    Advance(12);
    EXPECT_EQ(shown(), QStringList{"rewardCleaner"});
    EXPECT_EQ(TextOf("rewardCleaner/amount"), "2");
    Advance(12);
    EXPECT_EQ(shown(), QStringList{"rewardBomb"});
    Advance(12);
    // The skipped shield keeps its turn: nothing is shown for these twelve seconds, and the
    // cleaner does not move up.
    EXPECT_EQ(shown(), QStringList());
    Advance(12);
    Press("rewardCleaner");
    Advance(0.3);
    EXPECT_TRUE(Find("Cleaners/adButton"));
    Press("Cleaners/closeButton");

    // After a minute they rest for half of one.
    Advance(13);
    EXPECT_EQ(shown(), QStringList());
    // The first look is at about 61 seconds and this one at about 90, both inside the rest. One
    // button, and not several, has to be back within the 15 that follow.
    Advance(29);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_TRUE(AdvanceUntil([&] { return shown().size() == 1; }, 15));
}

} // namespace
