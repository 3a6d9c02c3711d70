/*
 * Checks when a popup promotion comes up, first through managers built from inline configurations,
 * then in a launched game. The first fixture makes the popup manager and then the promo manager,
 * and its tests press the popups' own buttons and look at what shows or which link was opened. The
 * second finishes patterns in the running game and looks for the rating in the lobby after them.
 */
#include "economy/ads/IAdsManager.h"
#include "economy/popuppromos/PopupPromoManager.h"
#include "economy/popuppromos/PopupPromoPacer.h"
#include "framework/popups/PopupManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/library/MenuController.h"
#include "platform/Services.h"
#include "support/OnlineTest.h"
#include "support/RecordingOpener.h"

using namespace Tessaly;

namespace {

class PopupPromoTest : public GameTest
{
protected:
    // A second call within a test stands for a new session: both managers are made anew, so the
    // once-per-session mark is gone, while a visit to the store still counts.
    void Start()
    {
        Open();
        links = &Platform::Provide<Platform::ILinkOpener, RecordingOpener>();
        AddTemplate("News", "StackedPopup {}");
        AddTemplate("Quick", "RateUsPopup { fastFlow: true }");
        popups = Make<Popups::PopupManager>(R"(PopupStack { basePopups: ["RateUsPopup", "News", "Quick"] })");
        // The order of the entries matters. "loading" skips the first, which is for another place,
        // and "Unconnected", which basePopups doesn't name, so RateUsPopup comes first and News
        // after it.
        promos = Make<Promo::PromoManager>(R"(PopupPromoManager { promoConfigs: [
            PopupPromo { placement: "elsewhere"; popup: "Quick" },
            PopupPromo { placement: "loading"; popup: "Unconnected" },
            PopupPromo { placement: "loading"; popup: "RateUsPopup"; oneTimeForSession: true },
            PopupPromo { placement: "loading"; popup: "News" }] })");
        Step();
    }

    RecordingOpener* links = nullptr;
    Popups::PopupManager* popups = nullptr;
    Promo::PromoManager* promos = nullptr;
};

TEST_F(PopupPromoTest, APlacementShowsItsFirstDuePopup)
{
    Start();
    EXPECT_TRUE(popups->IsPopupShowing("RateUsPopup"));
    Press("dismissRatingButton");
    promos->CheckPromo("loading");
    EXPECT_TRUE(popups->IsPopupShowing("News"));
    EXPECT_EQ(popups->GetOpenPopusCount(), 1);

    Start();
    EXPECT_TRUE(popups->IsPopupShowing("RateUsPopup")) << "a new session asks again";
}

TEST_F(PopupPromoTest, AGoodRatingLeadsToTheStoreAndIsNotAskedForAgain)
{
    Start();
    Press("star2");
    Press("star4");
    EXPECT_EQ(TextOf("reviewText"), "I like it");
    Press("confirmRatingButton");
    // The confirmed four stars stand: a late tap on one star must not take the store button away.
    Press("star1");
    Press("storeReviewButton");
    EXPECT_THAT(links->opened, testing::ElementsAre("market://details?id=com.tessaly.brimlow"));
    EXPECT_FALSE(popups->IsPopupShowing());

    Start();
    EXPECT_TRUE(popups->IsPopupShowing("News"));
}

TEST_F(PopupPromoTest, TheFastFlowFollowsEachChoiceAtOnce)
{
    Start();
    promos->CheckPromo("elsewhere");
    Press("star3");
    EXPECT_FALSE(Find("storeReviewButton") || Find("confirmRatingButton"));
    Press("star5");
    EXPECT_TRUE(Find("storeReviewButton"));
}

class PopupPromoPacingTest : public OnlineTest
{
protected:
    /// Plays another pattern to its end and comes back to the lobby.
    void FinishPattern()
    {
        Stitch::UI::MenuController* lobby = Stitch::UI::MenuController::instance;
        lobby->OpenGame(lobby->GetPatternsByState(PatternStates::Clear).at(0)->PatternId, {}, nullptr, true);
        ASSERT_TRUE(AdvanceUntil([&] { return lobby->IsGame(); }));
        lobby->Gamecompleted();
        lobby->OpenLobby();
    }
};

TEST_F(PopupPromoPacingTest, TheRatingIsAskedForOnlyInAQuietLobbyAfterEveryFewPatterns)
{
    backend.ClearPromotions();
    LaunchAs(Player::Returning);
    ServiceLocator::Get<Ads::IAdsManager>()->DisableAd();
    auto* pacer = Engine::FindInChildren<Promo::PopupPromoPacer>(Engine::Stage::Instance().Canvas());
    // With 2, the first pattern is too early. The second is due but meets an alert, and closing
    // that doesn't bring the rating back, so two more patterns are needed.
    pacer->setProperty("everyNthPattern", 2);

    FinishPattern();
    EXPECT_FALSE(WaitFor("RateUsPopup", 2));

    FinishPattern();
    PopUpManager::ShowAlert(PopUpType::SystemMessage, "news", false, "The game's own window");
    EXPECT_FALSE(WaitFor("RateUsPopup", 2));
    PopUpManager::Close();
    EXPECT_FALSE(WaitFor("RateUsPopup", 2)) << "nor does it follow on the window's heels";

    FinishPattern();
    FinishPattern();
    EXPECT_TRUE(WaitFor("RateUsPopup", 2));
}

} // namespace
