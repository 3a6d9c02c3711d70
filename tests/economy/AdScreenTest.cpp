// The pieces that put the ads service on screen: the rewarded popup, the spinner, the board's rotating
// booster buttons and the banner of a screen.
#include "backend/account/UserManager.h"
#include "economy/ads/IAdsManager.h"
#include "economy/ads/RewardedAds.h"
#include "economy/promos/PromoManager.h"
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

class AdScreenTest : public OnlineTest
{
protected:
    void SetUp() override
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
    }

    static IAdsManager& Ads() { return *ServiceLocator::Get<IAdsManager>(); }
};

TEST_F(AdScreenTest, TheRewardedPopupShowsItsCoinsAndGrantsNothingItself)
{
    auto& popups = *ServiceLocator::Get<PopupManager>();
    for (const auto& [params, shown] :
         {std::pair(QVariantList{"Coins"}, "+ 50"), std::pair(QVariantList{"Coins", 80}, "+ 80"),
          // "x2" is no number of coins.
          std::pair(QVariantList{"Daily"}, "+ 0")}) {
        ASSERT_TRUE(popups.ShowPopup("RewardAdPopup", PopupShow::REPLACE_CURRENT, params));
        Advance(0.3);
        EXPECT_EQ(TextOf("RewardAdPopup/coinsRewardedText"), shown);
    }
    SetWallet({.Coins = 10});
    Press("RewardAdPopup/adButton");
    WatchRewardedAd(*this);
    Advance(0.5);
    EXPECT_EQ(backend.GetWallet().Coins, 10);
}

TEST_F(AdScreenTest, TheSpinnerShowsFromTheStartOfAVideoToItsEnd)
{
    EXPECT_FALSE(Find("AdsSpinner/spinner"));
    RewardedAds::Show(AdsLocations::Promo, {}, {}, {});
    Step();
    EXPECT_TRUE(Find("AdsSpinner/spinner"));
    SkipRewardedAd(*this);
    EXPECT_FALSE(Find("AdsSpinner/spinner"));
}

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
    screen->setVisible(false);
    Advance(0.5);
    EXPECT_TRUE(Ads().IsBannerShowed());
    EXPECT_EQ(Ads().GetCurrentBannerAdsPlace(), "AlbumClose");
    Engine::Destroy(screen);
    Advance(0.5);
    EXPECT_EQ(Ads().GetCurrentBannerAdsPlace(), "AlbumClose");
}

TEST_F(AdScreenTest, TheBoardsBoosterButtonsTakeTurnsAndSkipABoosterThePlayerHasEnoughOf)
{
    SetWallet({.Shields = 4});
    BoardPlayer player(*this);
    player.Start(BoardPlayer::Stripes({40, 40}, 4, 10),
                 std::make_shared<PatternMeta>(101, "", 40, 40, 4, false));
    Advance(0.1);
    // Every twelve seconds, by the shipped configuration.
    const auto shown = [this] {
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
    EXPECT_EQ(shown(), QStringList());
    Advance(12);
    Press("rewardCleaner");
    Advance(0.3);
    EXPECT_TRUE(Find("Cleaners/adButton"));
    Press("Cleaners/closeButton");

    // After a minute they rest for half of one.
    Advance(13);
    EXPECT_EQ(shown(), QStringList());
    Advance(29);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_TRUE(AdvanceUntil([&] { return shown().size() == 1; }, 15));
}

} // namespace
