// Credits and spends whose answer is a failure: the player is told, and nothing earned is lost.
#include "backend/account/UserManager.h"
#include "economy/ads/IAdsManager.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/GetMoreView.h"
#include "economy/rewards/WelcomeBonusView.h"
#include "engine/core/Preferences.h"
#include "framework/services/ServiceLocator.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/library/MenuController.h"
#include "support/BoardPlayer.h"
#include "support/HouseAdPlayer.h"
#include "support/Middleman.h"
#include "support/OnlineTest.h"

#include <chrono>
#include <limits>
#include <thread>

namespace {

using Tessaly::Stitch::UI::MenuController;

// The number given to the board that OpenBoard starts, and that of the first picture in the album.
constexpr int kPattern = 101;
/// Longer than the game waits before it sends a kept reward again.
constexpr double kRetrySeconds = 20;
// An amount that no other reward here uses, so the link's coins can be told apart.
constexpr int kLinkCoins = 40;

// Puts a middleman between the game and the backend. A test lets the game reach the point where
// something is earned or spent, has the middleman spoil the answer, and then compares what the
// player is told with what the backend's own wallet holds. Setting the mode to Pass ends the
// trouble.
class FailedAnswersTest : public OnlineTest
{
protected:
    FailedAnswersTest()
    {
        // The game has to be given the middleman's address before it is opened, or it would talk
        // to the backend directly.
        options.backend = middleman.Url();
        // The game was opened before the middleman was put in its way.
        Open();
    }

    void LaunchEmpty()
    {
        backend.ClearPromotions();
        // The gift has to be on the backend before the launch; the link's reward is later found by
        // this id.
        backend.SetRemoteValue("gift",
                               Engine::ToJson(PromoData{.Id = "gift", .rewards = {{"Coins", kLinkCoins}}}));
        LaunchAs(Player::Returning);
        // Waits until the list of pictures has arrived, since the tests go on to open albums and
        // boards.
        ASSERT_TRUE(AdvanceUntil([] { return MenuController::instance->GetPatternMeta(303) != nullptr; }));
        // Emptied last, so that whatever the wallet holds later was given during the test.
        SetWallet({});
    }

    void OpenBoard()
    {
        player.Start(BoardPlayer::Stripes({40, 40}, 4, 10),
                     std::make_shared<PatternMeta>(kPattern, "", 40, 40, 4, false));
    }

    static void ShowPromo(PromoTypes type, const QString& prefab)
    {
        PromoManager::ShowWindow(
            {.Id = prefab, .promoType = static_cast<int>(type), .PrefabName = prefab, .ShowAddBefore = false},
            {});
    }

    bool Tells(const QString& words)
    {
        // Looks for a part of the toast's text, for up to three seconds, and answers false if it
        // never appears.
        return AdvanceUntil([&] { return TextOf("toast/infoText").contains(words); }, 3);
    }

    // Takes its port from the backend of the base class, which is already constructed. As a member
    // it also exists before the constructor's body asks for its address.
    Middleman middleman{backend.Url().port()};
    BoardPlayer player{*this};
};

// Runs every way of earning a reward through the same story: the credit fails, the player is told,
// the window closes, and the reward arrives by itself once the backend answers again. The wallet
// goes from empty to exactly the reward and stays there.
TEST_F(FailedAnswersTest, ARewardThatTheBackendFailsIsToldKeptAndGivenOnceWhenItIsBack)
{
    LaunchEmpty();
    // A place whose reward text is no number gives 0, which still means a gift of one. It is a
    // function because the service exists only after the launch.
    const auto adMultiple = [] {
        return std::max(1, Tessaly::ServiceLocator::Get<Tessaly::Ads::IAdsManager>()->GetAdsPlaceRewardInt(
                               "LevelProgressReward"));
    };
    // Opening and earning are kept apart so that the failure can be switched on between them, when
    // the window is already up.
    const struct
    {
        const char* place;
        /// Brings the reward to where one press or ad earns it, and answers what it is.
        std::function<Wallet()> open;
        std::function<void()> earn;
        /// The window that must not be left waiting.
        QString window;
    } places[] = {
        {"welcome bonus",
         [] {
             ShowPromo(PromoTypes::WelcomeBonus, "WelcomeBonus");
             return Wallet{.Coins = WelcomeBonusView::DefaultsCointAmount};
         },
         [&] { Press("WelcomeBonus/collectButton"); }, "WelcomeBonus"},
        {"another offer",
         [&] {
             ShowPromo(PromoTypes::GetMore, "GetMore");
             EXPECT_TRUE(WaitFor("GetMore/watchButton"));
             auto* view = Find<GetMoreView>("GetMore");
             view->Offer(GetMoreView::ItemType::Bombs);
             // The amount is read from the window itself, so the test follows whatever the offer
             // is set to.
             return Wallet{.Bombs = view->property("amount").toInt()};
         },
         [&] {
             Press("GetMore/watchButton");
             WatchRewardedAd(*this);
         },
         "GetMore"},
        {"free coins in the shop",
         [&] {
             Press("btnBalance");
             Advance(0.6);
             return Wallet{.Coins = 50};
         },
         [&] {
             Press("Shop/freeCoinsButton/watchButton");
             WatchRewardedAd(*this);
         },
         "AdsRewadr"},
        {"a link's reward", [] { return Wallet{.Coins = kLinkCoins}; },
         [] { PromoManager::CheckLink("https://example.com/?type=promo&id=gift"); }, "AdsRewadr"},
        {"milestone gift",
         [&] {
             OpenBoard();
             PopUpManager::ShowAlert(PopUpType::LevelProgressReward, "LevelProgressReward", false, " ", 0, {},
                                     {}, 1);
             return Wallet{.Shields = adMultiple()};
         },
         [&] {
             Press("LevelProgressReward/watchButton");
             WatchRewardedAd(*this);
         },
         "LevelProgressReward"},
        {"shields for a video",
         [&] {
             OpenBoard();
             Press("shieldBooster");
             Advance(0.3);
             return Wallet{.Shields = 3};
         },
         [&] {
             Press("ColorProtection/adButton");
             WatchRewardedAd(*this);
         },
         "ColorProtection"},
    };

    for (const auto& [place, open, earn, window] : places) {
        SCOPED_TRACE(place);
        SetWallet({});
        const Wallet reward = open();
        // Fails only the event that credits a currency; the others still get their answers, so the
        // window reaches its end in the usual way.
        middleman.FailEvents({"UseCurrency"});
        earn();
        EXPECT_TRUE(Tells("kept for you"));
        EXPECT_TRUE(AdvanceUntil([&] { return !Find(window); })) << "The window waits for nothing";
        EXPECT_FALSE(Find("AdsRewadr")) << "A reward is shown that was not given";
        // Read straight from the backend, so this shows that the failed credit really did not go
        // through.
        EXPECT_EQ(backend.GetWallet(), Wallet());

        middleman.SetMode(Middleman::Mode::Pass);
        Advance(kRetrySeconds);
        EXPECT_EQ(backend.GetWallet(), reward);
        // The game's own copy must have followed too, or the player would not see the reward.
        EXPECT_EQ(UserManager::Info().currencies, reward);
        // Leaves time for another round of sending, in which a reward that was not struck off
        // after its success would be given again.
        Advance(kRetrySeconds);
        EXPECT_EQ(backend.GetWallet(), reward) << "Given twice";

        // Clears the screen for the next place. The limit on the tries keeps a window that will
        // not close from holding the test for ever.
        for (int tries = 0; tries < 5 && PopUpManager::IsShowing(); ++tries)
            PopUpManager::Close();
        if (Find("Shop/closeButton"))
            Press("Shop/closeButton");
        if (MenuController::instance->IsGame())
            MenuController::instance->OpenLobby();
        Advance(1);
    }
}

// Three ways to lose an answer: a failure followed by a quit, a quit while the answer is still
// out, and an answer that cannot be read. In the last two the backend has already paid, so the
// reward that is sent again must be recognised as the same one.
TEST_F(FailedAnswersTest, AKeptRewardOutlastsAQuitAndOneWhoseAnswerWasLostIsNotGivenTwice)
{
    LaunchEmpty();
    ShowPromo(PromoTypes::WelcomeBonus, "WelcomeBonus");
    middleman.FailEvents({"UseCurrency"});
    Press("WelcomeBonus/collectButton");
    EXPECT_TRUE(Tells("kept for you"));
    Quit();
    middleman.SetMode(Middleman::Mode::Pass);
    // Nothing is pressed after this, so the bonus can only come from what was stored before the
    // quit.
    Relaunch();
    EXPECT_TRUE(AdvanceUntil(
        [] { return UserManager::Info().currencies.Coins == WelcomeBonusView::DefaultsCointAmount; }));
    EXPECT_EQ(backend.GetWallet().Coins, WelcomeBonusView::DefaultsCointAmount);

    // The game quits before the backend answers, and the backend gives the bonus after all.
    SetWallet({});
    ShowPromo(PromoTypes::WelcomeBonus, "WelcomeBonus");
    ASSERT_TRUE(WaitFor("WelcomeBonus/collectButton"));
    // The request gets through but its answer never comes back.
    middleman.SetMode(Middleman::Mode::Silent);
    // Waiting for pending work would mean waiting for the answer that is being held back.
    waitsForPendingWork = false;
    Press("WelcomeBonus/collectButton");
    Advance(2);
    Quit();
    middleman.SetMode(Middleman::Mode::Pass);
    waitsForPendingWork = true;
    // Really sleeps, up to 50 times 100 milliseconds, because the game has quit and its clock no
    // longer moves while the backend finishes.
    for (int tries = 0; tries < 50 && backend.GetWallet().Coins == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The point of this part rests on the bonus being there before the relaunch; otherwise a
    // single credit afterwards would prove nothing.
    ASSERT_EQ(backend.GetWallet().Coins, WelcomeBonusView::DefaultsCointAmount);
    Relaunch();
    // Two full waits, so that the stored reward is sent again at least once before the wallet is
    // checked.
    Advance(2 * kRetrySeconds);
    EXPECT_EQ(backend.GetWallet().Coins, WelcomeBonusView::DefaultsCointAmount) << "Given twice";

    // The backend gives the bonus, but its answer is spoilt on the way.
    SetWallet({});
    ShowPromo(PromoTypes::WelcomeBonus, "WelcomeBonus");
    ASSERT_TRUE(WaitFor("WelcomeBonus/collectButton"));
    // The backend has paid, but the game cannot tell and so keeps the reward as if it had failed.
    middleman.SetMode(Middleman::Mode::Nonsense);
    Press("WelcomeBonus/collectButton");
    EXPECT_TRUE(Tells("kept for you"));
    EXPECT_TRUE(AdvanceUntil([&] { return !Find("WelcomeBonus"); }));
    middleman.SetMode(Middleman::Mode::Pass);
    Advance(2 * kRetrySeconds);
    EXPECT_EQ(backend.GetWallet().Coins, WelcomeBonusView::DefaultsCointAmount);
    // Sending it again adds nothing on the backend, yet the game's own copy still has to learn of
    // the coins.
    EXPECT_EQ(UserManager::Info().currencies.Coins, WelcomeBonusView::DefaultsCointAmount);
}

// A refusal differs from a failure: the same request would be refused again, so the reward is
// neither stored nor resent, and the message says so.
TEST_F(FailedAnswersTest, ARewardThatTheBackendsRulesRefuseIsToldAndNotAskedForAgain)
{
    LaunchEmpty();
    // The wallet holds the largest 32-bit number, so any bonus would overflow it and the backend
    // has to refuse.
    const Wallet full{.Coins = std::numeric_limits<std::int32_t>::max()};
    SetWallet(full);
    ShowPromo(PromoTypes::WelcomeBonus, "WelcomeBonus");
    Press("WelcomeBonus/collectButton");
    EXPECT_TRUE(Tells("could not be given"));
    EXPECT_TRUE(AdvanceUntil([&] { return !Find("WelcomeBonus"); }));
    EXPECT_FALSE(Engine::Preferences::Has("OwedCredits")) << "A refused reward is kept";
    // Makes room again. A credit sent once more would now succeed and show up in the wallet.
    SetWallet({});
    Advance(kRetrySeconds);
    EXPECT_EQ(backend.GetWallet(), Wallet());
}

// The ad has been watched when the claim fails, so its double must not be lost. The window stays
// open, the video button goes and the plain button offers the double without a second ad.
TEST_F(FailedAnswersTest, ADailyClaimThatFailsStaysSaysSoAndKeepsTheDoubleThatItsAdEarned)
{
    constexpr int kCoins = 50;
    // A single known amount, so that the doubled claim must come to exactly 100.
    backend.SetOnlyDailyCoins({kCoins});
    LaunchAs(Player::Returning);
    SetWallet({});

    PromoManager::ShowWindow(*PromoManager::GetPromoByType(PromoTypes::Daily), {});
    ASSERT_TRUE(WaitFor("Daily/x2RewardButton"));
    EXPECT_FALSE(Find("Daily/claimFailedText"));
    // Only the claim fails; the window has already loaded what it shows.
    middleman.FailEvents({"GetDaily"});
    Press("Daily/x2RewardButton");
    WatchRewardedAd(*this);
    Advance(1);
    ASSERT_TRUE(Find("Daily/claimFailedText")) << "The window does not say what went wrong";
    EXPECT_FALSE(Find("Daily/x2RewardButton"));
    EXPECT_EQ(TextOf("Daily/getRewardButton"), "Collect double");
    EXPECT_EQ(backend.GetWallet(), Wallet());

    middleman.SetMode(Middleman::Mode::Pass);
    Press("Daily/getRewardButton");
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("Daily"); }));
    Advance(0.5);
    // The reward window is closed if it appears, but the test does not insist on it.
    if (Find("AdsRewadr/claimButton"))
        Press("AdsRewadr/claimButton");
    Advance(2);
    EXPECT_EQ(backend.GetWallet().Coins, 2 * kCoins);
}

// Spending is not kept for later as a reward is. A failed purchase or use changes nothing, and the
// player has to press again.
TEST_F(FailedAnswersTest, APurchaseOrUseThatTheBackendFailsIsToldCostsNothingAndCanBeTriedAgain)
{
    LaunchEmpty();
    const Wallet wallet{.Coins = 5000, .Shields = 2, .Cleaners = 2};
    // A bomb purchase costs 200 coins and gives five bombs; using a shield takes one of the two.
    // An empty button means that pressing the booster is already the whole action.
    const struct
    {
        const char* what;
        QString booster;
        QString button;
        Wallet after;
    } spends[] = {
        {"buying a bomb",
         "bombBooster",
         "Bombs/buyButton",
         {.Coins = 4800, .Shields = 2, .Cleaners = 2, .Bombs = 5}},
        {"using a shield", "shieldBooster", "", {.Coins = 5000, .Shields = 1, .Cleaners = 2}},
    };
    for (const auto& [what, booster, button, after] : spends) {
        SCOPED_TRACE(what);
        SetWallet(wallet);
        OpenBoard();
        // A shield protects the current colour, so one has to be chosen before it can be used.
        player.Controller().SetCurrentColor(1);
        middleman.FailEvents();
        Press(booster);
        Advance(0.3);
        if (!button.isEmpty())
            Press(button);
        EXPECT_TRUE(Tells("nothing was spent"));
        // The colour must not be left protected by a shield that was never paid for.
        EXPECT_FALSE(player.Controller().IsColorSafe());
        EXPECT_EQ(backend.GetWallet(), wallet);

        middleman.SetMode(Middleman::Mode::Pass);
        Advance(2);
        Press(booster);
        Advance(0.3);
        if (!button.isEmpty())
            Press(button);
        Advance(1);
        // Charged for one attempt only: 4800 coins are left, where counting the failed one as well
        // would leave 4600.
        EXPECT_EQ(backend.GetWallet(), after);
        EXPECT_EQ(UserManager::Info().currencies, after);
        MenuController::instance->OpenLobby();
        Advance(1);
    }
}

// Stitches everything but the last cell with a working backend, so that the failure strikes only
// the completion. The coins are not sent later by themselves; opening the finished picture again
// collects them.
TEST_F(FailedAnswersTest, CoinsForAPictureThatTheBackendFailsAreToldAndCollectedWhenItIsOpenedAgain)
{
    LaunchEmpty();
    const auto open = [this] {
        Press("First Stitches");
        Press("InsideAlbum/pattern101");
    };
    open();
    ASSERT_TRUE(WaitFor("GamePlay"));
    player.WaitForRest();
    const auto& pixels = player.Controller().CurrentData->Pixels;
    // Counts only the cells that have a colour, as the empty ones are never stitched.
    const int cells =
        static_cast<int>(std::ranges::count_if(pixels, [](int color) { return color != kNoColor; }));
    const auto stitched = [this] {
        return static_cast<int>(std::ranges::count_if(player.Controller().CurrentProgress->pixels,
                                                      [](int color) { return color != kNoColor; }));
    };
    // Declining the gifts that come on the way.
    const auto stitchUpTo = [&](int count) {
        // Each round asks only for the cells still missing, as a gift window can interrupt the
        // stitching. The limits on rounds and on presses of the back key end the loop when no
        // progress is made.
        for (int round = 0; round < 30 && stitched() < count && !HasFatalFailure(); ++round) {
            player.StitchPattern(count - stitched());
            Advance(1.1);
            for (int tries = 0; tries < 10 && PopUpManager::IsShowing(); ++tries) {
                PressBack();
                Advance(0.5);
            }
            Advance(1);
        }
    };
    stitchUpTo(cells - 1);
    ASSERT_EQ(stitched(), cells - 1);

    middleman.FailEvents({"patternCompleted"});
    stitchUpTo(cells);
    ASSERT_TRUE(WaitFor("Congrats"));
    EXPECT_TRUE(Tells("could not be given yet"));
    EXPECT_FALSE(Find("rewardAmount")) << "Coins are shown that were not given";
    // The last gift on the way is in by now.
    const int coins = backend.GetWallet().Coins;

    middleman.SetMode(Middleman::Mode::Pass);
    Advance(3);
    Press("Congrats/skipButton");
    Press("Congrats/closeButton");
    ASSERT_TRUE(WaitFor("Lobby"));
    Advance(1);
    // The picture is complete, so opening it leads straight back to the congratulations, where the
    // coins are now given.
    Press("InsideAlbum/pattern101");
    ASSERT_TRUE(WaitFor("Congrats"));
    Advance(1);
    EXPECT_EQ(TextOf("rewardAmount"), "+100");
    EXPECT_EQ(backend.GetWallet().Coins, coins + 100);
}

TEST_F(FailedAnswersTest, APictureUnlockedForAVideoIsKeptUntilTheBackendTakesIt)
{
    // Static, so that the lambda below can use it without a capture.
    static constexpr int kPicture = 302;
    LaunchEmpty();
    // Looks into the account as the backend stores it, so the game's own belief about the picture
    // does not count here.
    const auto owned = [](const Engine::Json& scriptData) {
        return std::ranges::any_of(scriptData["patternsOwned"].Items(),
                                   [](const Engine::Json& id) { return id.ToInt() == kPicture; });
    };
    Press("In Bloom");
    Advance(0.6);
    Press("pattern302");
    Advance(0.6);
    middleman.FailEvents({"GetPattern"});
    Press("AlbumBuyConfirm/patternForAdsButton");
    WatchRewardedAd(*this);
    EXPECT_TRUE(Tells("kept for you"));
    // The player earned the picture with the video and gets to stitch it at once, before the
    // backend knows of it.
    EXPECT_TRUE(AdvanceUntil([] { return MenuController::instance->IsGame(); }));
    EXPECT_FALSE(owned(backend.Account()["scriptData"]));

    middleman.SetMode(Middleman::Mode::Pass);
    Advance(kRetrySeconds);
    EXPECT_TRUE(owned(backend.Account()["scriptData"]));
    // Both sides must agree in the end, the game's copy as well as the account.
    EXPECT_THAT(UserManager::Info().scriptData.patternsOwned, testing::Contains(kPicture));
}

// Here the toast promises nothing for later: it only says that the video could not be counted.
TEST_F(FailedAnswersTest, AVideoForAnAlbumThatTheBackendCannotCountIsTold)
{
    LaunchAs(Player::Returning);
    Advance(1);
    PromoManager::ShowWindow(*PromoManager::GetPromoByType(PromoTypes::AlbumByAdd), {});
    ASSERT_TRUE(WaitFor("AlbumByAdPromo/watchButton"));
    middleman.FailEvents({"AdsForAlbumWatched"});
    Press("AlbumByAdPromo/watchButton");
    WatchRewardedAd(*this);
    EXPECT_TRUE(Tells("could not be counted"));
}

} // namespace
