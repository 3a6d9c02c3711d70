// The controller of a game, and the boosters, modes and milestones around it.
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "economy/promos/PromoManager.h"
#include "engine/core/Preferences.h"
#include "framework/windows/PopUpManager.h"
#include "framework/windows/WindowView.h"
#include "game/boosters/BoosterItem.h"
#include "lobby/library/MenuController.h"
#include "platform/Services.h"
#include "support/BoardPlayer.h"
#include "support/HeardAudio.h"
#include "support/OnlineTest.h"

#include <QLineF>
#include <QSignalSpy>

using Tessaly::Stitch::StitchController;

namespace {

// Runs the controller alone, with no lobby or board, so frames pass just when a test advances
// them.
class GameLife : public GameTest
{
protected:
    // One row in a single colour, so that stitching with colour 0 is right in any cell. Meta and
    // progress are new objects on each call, and nothing carries over from the pattern before.
    void SetData(int width)
    {
        controller.SetData(std::make_shared<PatternMeta>(), BoardPlayer::Stripes({width, 1}, 1),
                           std::make_shared<ProgressData>(width, 1));
    }

    void Finish()
    {
        SetData(1);
        // The pattern is counted during a frame, and a stitch made before that is ignored. Without
        // this step the pattern would not be finished.
        Step();
        controller.DrawPixel({0, 0});
    }

    StitchController& controller = *Make<StitchController>("StitchController {}");
    // Declared after the controller because it listens to it. It counts from before the first
    // pattern is set.
    QSignalSpy ends{&controller, &StitchController::OnGameComplete};
};

// Two patterns are set within one frame. Just the second, of 3 cells, is counted and announced,
// and the stitch made before that frame leaves no trace. Afterwards one stitch of three gives 33
// percent.
TEST_F(GameLife, TakesInputOnlyOnceTheLatestPatternIsCounted)
{
    const QSignalSpy starts(&controller, &StitchController::onProgressUpdate);
    SetData(5);
    SetData(3);
    controller.DrawPixel({0, 0});
    Advance(0.1);
    EXPECT_EQ(starts.size(), 1);
    EXPECT_EQ(controller.PixelsToDraw(), 3);
    EXPECT_THAT(controller.CurrentProgress->pixels, testing::Each(kNoColor));

    controller.DrawPixel({0, 0});
    EXPECT_EQ(controller.Percent(), 33);
    EXPECT_NEAR(controller.CurrentMeta->timeSpendInPattern, 0.1, 0.001);
}

// The stitch at 0.4 seconds must not start the half second again: the end is due by 0.55, while a
// restart would move it to 0.9. Stitching after the end brings no second one.
TEST_F(GameLife, EndsOnceHalfASecondAfterTheLastStitch)
{
    Finish();
    Advance(0.4);
    controller.DrawPixel({0, 0});
    EXPECT_EQ(ends.size(), 0);
    Advance(0.15);
    EXPECT_EQ(ends.size(), 1);
    controller.DrawPixel({0, 0});
    Advance(1);
    EXPECT_EQ(ends.size(), 1);
}

// Each interruption comes right after the last stitch and is followed by a full second, twice what
// the end needs. Stitching with kNoColor unpicks the cell, SetData(2) replaces the pattern, and
// hiding the controller stands for leaving.
TEST_F(GameLife, DoesNotEndOnceItIsUnpickedReplacedOrLeftButWhenItIsOpenedAgain)
{
    Finish();
    controller.SetCurrentColor(kNoColor);
    controller.DrawPixel({0, 0});
    Advance(1);
    Finish();
    SetData(2);
    Advance(1);
    Finish();
    controller.setVisible(false);
    Advance(1);
    EXPECT_EQ(ends.size(), 0);

    controller.setVisible(true);
    // The same complete progress is opened again, so the game has to end without another stitch.
    controller.SetData(controller.CurrentMeta, controller.CurrentData, controller.CurrentProgress);
    Advance(1);
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(GameLife, TheTutorialFillGivesTheTouchesBack)
{
    // The flag has to be raised before SetData, which starts the fill.
    StitchController::StartTutorialPattern = true;
    SetData(2);
    Advance(0.6);
    EXPECT_EQ(controller.Percent(), 100);
    EXPECT_TRUE(*Tessaly::UI::ZoomAndMove::CanTouch);
}

TEST_F(GameLife, TheTutorialFillLeavesTheTouchesToAWindowThatIsOpen)
{
    // The alert needs a window queue, which this fixture does not make. It opens while the fill is
    // still running, so finishing the fill must not hand back touches that the window now holds.
    // Closing the window does.
    Make("WindowQueue {}");
    StitchController::StartTutorialPattern = true;
    SetData(2);
    PopUpManager::ShowAlert(PopUpType::SystemMessage, "open", false, "open", 0);
    Advance(0.6);
    EXPECT_EQ(controller.Percent(), 100);
    EXPECT_FALSE(*Tessaly::UI::ZoomAndMove::CanTouch);

    Press("confirmBTN");
    EXPECT_TRUE(*Tessaly::UI::ZoomAndMove::CanTouch);
}

/// A game of 40 by 40 cells in four stripes, for a known player.
class GameControls : public OnlineTest
{
protected:
    static constexpr int kPattern = 101;

    // With no argument the player owns no boosters. The wallet is set after the launch and before
    // the game starts.
    void Play(const Wallet& wallet = {})
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        SetWallet(wallet);
        Start(kPattern);
    }

    // Every start makes a new meta, so the boosters used count from zero again. Pattern 33 is
    // marked as the tutorial. In these stripes cell {0, 0} belongs to colour 0 and cell {15, 0}
    // does not, which the tests use to make mistakes.
    void Start(int patternId, ProgressDataPtr progress = {})
    {
        player.Start(BoardPlayer::Stripes({40, 40}, 4, 10),
                     std::make_shared<PatternMeta>(patternId, "", 40, 40, 4, patternId == 33), progress);
    }

    StitchController& Game() const { return player.Controller(); }
    bool IsLit(const QString& booster) const { return Find(booster)->property("lit").toBool(); }
    /// Presses without a frame passing, so that no reply comes in between.
    void PressAtOnce(const QString& booster) const { QMetaObject::invokeMethod(Find(booster), "clicked"); }

    /// Stitches the first cells and clears the rest, so that this share is right.
    void Reach(int percent) const
    {
        // The board has 40 * 40 = 1600 cells, so one percent is 16 cells and 59 percent is the
        // first 944. The rest are sent with kNoColor, which lets a later call go back to a lower
        // share. The factor holds for this board size alone.
        const PatternData& data = *Game().CurrentData;
        PixelList cells;
        for (int id = 0; id < std::ssize(data.Pixels); ++id)
            cells.push_back(data.CellAt(id, id < percent * 16 ? data.Pixels[id] : kNoColor));
        Game().ProcessDrawnPixels(cells);
    }

    BoardPlayer player{*this};
};

TEST_F(GameControls, AShieldIsPaidOnceAndStaysWithItsColourAndPattern)
{
    Play({.Shields = 3});
    Press("shieldBooster");
    Advance(0.2);
    EXPECT_EQ(backend.GetWallet().Shields, 2);
    EXPECT_EQ(TextOf("shieldBooster/amount"), "2");
    EXPECT_EQ(Game().CurrentMeta->boostersUsed, Wallet{.Shields = 1});
    // The picked colour is protected now, so a second shield would be of no use and the button
    // goes dark. It lights up again for colour 1, which has none.
    EXPECT_FALSE(IsLit("shieldBooster"));
    Game().DrawPixel({15, 0});
    EXPECT_EQ(Game().TotalMistakes(), 0);

    Game().SetCurrentColor(1);
    EXPECT_TRUE(IsLit("shieldBooster"));
    Game().DrawPixel({0, 0});
    EXPECT_EQ(Game().TotalMistakes(), 1);

    // The second start of kPattern uses a new meta object, so the protection has to be found by
    // the pattern's id.
    Start(kPattern + 1);
    EXPECT_FALSE(Game().IsColorSafe());
    Start(kPattern);
    EXPECT_TRUE(Game().IsColorSafe());
}

TEST_F(GameControls, ACleanerIsPaidOnceAndOnlyCleansThePatternItWasMeantFor)
{
    Play({.Cleaners = 5, .Bombs = 2});
    EXPECT_FALSE(IsLit("cleanerBooster"));
    Game().DragingPixels({{15.5, 0.5}, {16.5, 0.5}});
    // A copy, because the cleaner is about to remove the mistakes from the current progress.
    const auto withMistakes = std::make_shared<ProgressData>(*Game().CurrentProgress);
    // All three presses come before the first reply. One cleaner is paid for, and the bomb is left
    // alone while that payment is open.
    PressAtOnce("cleanerBooster");
    PressAtOnce("cleanerBooster");
    PressAtOnce("bombBooster");
    Advance(0.2);
    EXPECT_EQ(Game().TotalMistakes(), 0);
    EXPECT_EQ(backend.GetWallet(), (Wallet{.Cleaners = 4, .Bombs = 2}));

    // The game changes before the reply arrives. The cleaning was meant for the old pattern, so
    // the new one keeps its two mistakes and has no booster recorded as used.
    Game().DrawPixel({15, 0});
    PressAtOnce("cleanerBooster");
    Start(kPattern + 1, withMistakes);
    EXPECT_EQ(Game().TotalMistakes(), 2);
    EXPECT_EQ(Game().CurrentMeta->boostersUsed, Wallet());

    // With the backend gone the payment cannot go through, and an unpaid cleaner must clean
    // nothing.
    backend.Stop();
    Press("cleanerBooster");
    Advance(0.5);
    EXPECT_EQ(Game().TotalMistakes(), 2);
}

TEST_F(GameControls, ACleanerIsHeardAlsoWhenNoColourIsPicked)
{
    auto& audio = Platform::Provide<Platform::IAudio, HeardAudio>();
    Play({.Cleaners = 2});
    for (const int colorId : {0, kNoColor}) {
        Game().SetCurrentColor(0);
        Game().DrawPixel({15, 0});
        Game().SetCurrentColor(colorId);
        // The mistake's own sound has to end and the list of played sounds be emptied first, so
        // that what is heard next comes from the cleaner.
        ASSERT_TRUE(AdvanceUntil([&] { return !audio.sources["Mistake"]->IsPlaying(); }));
        audio.TakePlayed();
        Press("cleanerBooster");
        ASSERT_TRUE(AdvanceUntil([&] { return Game().TotalMistakes() == 0; }));
        Advance(0.5);
        EXPECT_TRUE(audio.TakePlayed().contains("UnMistake")) << colorId;
    }
}

TEST_F(GameControls, EachBombThatStitchesCostsOneUntilTheyRunOut)
{
    Play({.Bombs = 2});
    // The first press arms the bomb, the second puts it away at no cost and the third arms it
    // again.
    Press("bombBooster");
    Press("bombBooster");
    EXPECT_FALSE(IsLit("bombBooster"));
    Press("bombBooster");
    // The two taps together cost a single bomb.
    player.TapCell({20, 20});
    player.TapCell({20, 21});
    Advance(0.2);
    EXPECT_EQ(Game().CorrectPixels(), 113);
    EXPECT_EQ(backend.GetWallet().Bombs, 1);
    EXPECT_TRUE(IsLit("bombBooster"));

    // The last bomb is put away at once, without waiting for the reply that brings the wallet down
    // to 0. The button then offers more instead of an amount.
    Game().DrawPixel({8, 8});
    EXPECT_EQ(Game().CurrentBooster(), BoosterType::None);
    Advance(0.2);
    EXPECT_EQ(backend.GetWallet().Bombs, 0);
    EXPECT_EQ(Game().CurrentMeta->boostersUsed, Wallet{.Bombs = 2});
    EXPECT_TRUE(Find("bombBooster/more"));

    SetWallet({.Bombs = 5});
    EXPECT_TRUE(Find("bombBooster")->property("amountEffect").toBool());
    Advance(6.1);
    EXPECT_FALSE(Find("bombBooster")->property("amountEffect").toBool());
}

// On the board of 28 by 28 the tap bombs straight away. On 200 by 200 the cells are so small at
// full view that the tap zooms in and stitches nothing, and the bomb stays armed for the next tap.
TEST_F(GameControls, AnArmedBombOnAWholeBoardBombsUnlessItsDiscIsStillTooSmall)
{
    Play({.Bombs = 5});
    const struct
    {
        int cells;
        bool bombs;
    } cases[] = {{28, true}, {200, false}};
    for (const auto& [cells, bombs] : cases) {
        SCOPED_TRACE(cells);
        player.Start(BoardPlayer::Stripes({cells, cells}, 2),
                     std::make_shared<PatternMeta>(kPattern, "", cells, cells, 2, false));
        const auto& camera = player.Board().Camera();
        // The tap has to start from the full view, because any scale above the minimum afterwards
        // is read as the tap having zoomed in.
        if (camera.Scale() > camera.Limits().min) {
            player.Board().ZoomFullscreen();
            player.WaitForRest();
        }
        Press("bombBooster");
        ASSERT_TRUE(IsLit("bombBooster"));

        Tap(player.PositionOf({cells / 2, cells / 2}));
        player.WaitForRest();
        EXPECT_EQ(Game().CorrectPixels() > 0, bombs);
        EXPECT_EQ(camera.Scale() > camera.Limits().min, !bombs);
        EXPECT_TRUE(IsLit("bombBooster"));
        // Puts the bomb away, so that the press in the next round arms it instead of disarming it.
        Press("bombBooster");
    }
}

// In the tutorial the button shows neither an amount nor an offer of more, and arms with nothing
// in the wallet. The same press in an ordinary pattern leaves no booster picked.
TEST_F(GameControls, OnlyTheTutorialsBoostersWorkWithAnEmptyWallet)
{
    Play();
    Start(33);
    EXPECT_FALSE(Find("bombBooster/more") || Find("bombBooster/amount"));
    Press("bombBooster");
    EXPECT_EQ(Game().CurrentBooster(), BoosterType::Bombs);
    Start(kPattern);
    Press("bombBooster");
    EXPECT_EQ(Game().CurrentBooster(), BoosterType::None);
}

TEST_F(GameControls, TheModeButtonsSwitchAndFollowTheirModes)
{
    Play();
    const bool easy = Game().EasyMode();
    const bool hold = GLOBAL::OneHand();
    Press("easyMode");
    Press("holdMode");
    EXPECT_NE(Game().EasyMode(), easy);
    // The shield's button is lit when easy mode is off. If easy mode was off at first, the press
    // has turned it on and the button must be dark, which equals the old value.
    EXPECT_EQ(IsLit("shieldBooster"), easy);
    EXPECT_NE(GLOBAL::OneHand(), hold);

    // Set from code rather than by the button, to show that the button follows the mode wherever
    // it is changed.
    GLOBAL::SetRestricted(true);
    Step();
    EXPECT_TRUE(Find("restrictedMode")->property("on").toBool());
    Press("restrictedMode");
    Advance(0.3);
    EXPECT_FALSE(GLOBAL::Restricted());
    EXPECT_TRUE(ShowsText("Block area OFF"));
    Advance(2);
    EXPECT_FALSE(Find("restrictedNotice"));
}

TEST_F(GameControls, TheNewPlayersTutorialSetsTheModesAndTheHelpLeavesThemAsTheyWere)
{
    Play();
    // An ASSERT that fails in here leaves just the lambda, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto closeTutorial = [&] {
        Advance(0.5);
        Press("Tutorial/closeButton");
        Advance(1);
        ASSERT_FALSE(PopUpManager::IsShowing());
        player.WaitForRest();
    };

    // The lobby opens it so for a new player's first picture.
    player.Select(2);
    GLOBAL::SetRestricted(false);
    PopUpManager::ShowAlert(PopUpType::Tutorial, "Tutorial", true, " ", 0);
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    EXPECT_EQ(Game().CurrentColorId(), 0);
    EXPECT_TRUE(GLOBAL::Restricted());

    // Colour 3, the board's position and the open area are the player's own state. Opening the
    // help and moving to another page must bring all of it back, with the board within one pixel.
    player.Select(3);
    player.WaitForRest();
    GLOBAL::SetRestricted(false);
    const QPointF place = player.PositionOf({0, 0});
    Press("helpButton");
    Press("Tutorial/dot3");
    ASSERT_NO_FATAL_FAILURE(closeTutorial());
    EXPECT_EQ(Game().CurrentColorId(), 3);
    EXPECT_LE(QLineF(player.PositionOf({0, 0}), place).length(), 1);
    EXPECT_FALSE(GLOBAL::Restricted());
    // The default of -1 tells a stored 0 from a setting that was not saved.
    EXPECT_EQ(Engine::Preferences::GetInt("Restricted", -1), 0);
}

TEST_F(GameControls, TheFirstGameOfARunTakesThePlayersEasyMode)
{
    // The game field is made only when the first pattern opens, after the login has applied the setting.
    Engine::Preferences::SetInt("EasyMode", 1);
    backend.ClearPromotions();
    LaunchAs(Player::Returning);
    // Makes sure that the controller does not exist yet. Otherwise the test would not show that a
    // newly made one picks up the setting.
    ASSERT_FALSE(StitchController::Instance);
    auto* lobby = Tessaly::Stitch::UI::MenuController::instance.Get();
    ASSERT_TRUE(AdvanceUntil([&] { return lobby->GetPatternMeta(kPattern) != nullptr; }));
    lobby->OpenGame(kPattern);
    ASSERT_TRUE(AdvanceUntil([&] { return StitchController::Instance && lobby->IsGame(); }));
    EXPECT_TRUE(StitchController::Instance->EasyMode());
}

/// Stands in for the reward window and shows the milestone that it was given.
class MilestoneProbe : public WindowView
{
public:
    void SetData(const CallObject& request) override { offered.push_back(request.data.toInt()); }

    // Static because the window is made from a QML template and the test holds no pointer to it.
    // Each read empties the list.
    inline static std::vector<int> offered;
};

TEST_F(GameControls, EachMilestoneIsOfferedOnceWhileThePatternIsOpen)
{
    Play();
    qmlRegisterType<MilestoneProbe>("Probes", 1, 0, "MilestoneProbe");
    AddTemplate("LevelProgressReward", "import Probes\nMilestoneProbe {}");
    // Returns the milestones offered since the last call. Open windows are closed before the next
    // share is tried, so that they do not hold up a later offer.
    const auto offers = [this](int percent, double seconds = 1.1) {
        Reach(percent);
        Advance(seconds);
        while (PopUpManager::IsShowing())
            PopUpManager::Close();
        return std::exchange(MilestoneProbe::offered, {});
    };
    using testing::ElementsAre;
    // What was passed at 45 percent counts as done when the pattern is opened again. The second
    // milestone comes between 59 and 61 percent, and falling to 30 and rising to 70 does not
    // repeat it. The last one arrives within 0.1 seconds, while the others are given over a
    // second.
    Reach(45);
    Start(kPattern, Game().CurrentProgress);
    EXPECT_THAT(offers(59), ElementsAre());
    EXPECT_THAT(offers(61), ElementsAre(2));
    EXPECT_THAT(offers(30), ElementsAre());
    EXPECT_THAT(offers(70), ElementsAre());
    EXPECT_THAT(offers(99), ElementsAre(3));
    EXPECT_THAT(offers(100, 0.1), ElementsAre(4));
}

TEST_F(GameControls, AnIdlePlayerIsAnnouncedOncePerIdleSpell)
{
    backend.SetRemoteValue("InterstitialWithoutAction", "3");
    Play();
    const auto announced = [] { return PromoManager::instance->LastPlacement() == "GamePause"; };
    // Overwrites the last placement, so that an earlier GamePause cannot be taken for a new one.
    PromoManager::CheckPlacement("Lobby");
    player.TapCell({0, 0});
    Advance(2.5);
    Step(1);
    EXPECT_FALSE(announced());
    Advance(0.7);
    EXPECT_TRUE(announced());
    PromoManager::CheckPlacement("Lobby");
    // Four seconds are longer than the limit of 3, yet without a touch in between the same idle
    // spell is not announced twice.
    Advance(4);
    EXPECT_FALSE(announced());
}

// The limit is 3 seconds. Less than one second since the opening plus 1.8 stays below it, and a
// further 1.4 makes at least 3.2.
TEST_F(GameControls, EachGameCountsItsIdleSpellFromItsStart)
{
    backend.SetRemoteValue("InterstitialWithoutAction", "3");
    Play();
    const auto announced = [] { return PromoManager::instance->LastPlacement() == "GamePause"; };
    PromoManager::CheckPlacement("Lobby");
    // Untouched since it opened, less than a second ago.
    Advance(1.8);
    EXPECT_FALSE(announced());
    Advance(1.4);
    EXPECT_TRUE(announced());

    // The next game does not take over the half second that this one had left.
    player.TapCell({0, 0});
    // Uses up 2.5 of the 3 seconds before the next game starts. If the count were carried over,
    // the new game would be announced within its first 1.8 seconds.
    Advance(2.5);
    PromoManager::CheckPlacement("Lobby");
    Start(kPattern);
    EXPECT_FALSE(announced());
    Advance(1.8);
    EXPECT_FALSE(announced());
    Advance(1.4);
    EXPECT_TRUE(announced());
}

} // namespace
