/*
 * Plays a new player's first two pictures from the first launch to the replay of the finished
 * ones, with a restart in the middle of the second. The helpers touch named items through the test
 * base and cells through BoardPlayer, then read the controller, the stored files and the wallet to
 * see what came of it. They assert inside themselves, and an ASSERT leaves just the function it
 * stands in, so the test wraps its calls in ASSERT_NO_FATAL_FAILURE. The steps build on one
 * another: each wallet expected is the one before plus what was earned and spent since.
 */
#include "backend/account/UserManager.h"
#include "engine/core/Preferences.h"
#include "framework/windows/PopUpManager.h"
#include "game/records/PatternHistory.h"
#include "game/records/WorkFileWork.h"
#include "support/AnalyticsLog.h"
#include "support/BoardPlayer.h"
#include "support/OnlineTest.h"

namespace {

using testing::Contains;
using testing::Truly;

constexpr int kKitten = 33;
constexpr int kStrawberry = 101;

// Reads one of the files that the game keeps for a picture. The result is empty when there is
// none, as for the progress of a finished picture.
template <class T>
std::optional<T> Stored(int patternId, const QString& file)
{
    return WorkFileWork::LoadFile<T>(WorkFileWork::PatternFolder(patternId), file);
}

/// A new player's first two pictures, by touch alone, through the real window and backend.
class WholeGameTest : public OnlineTest
{
protected:
    void ReadTheTutorial()
    {
        ASSERT_TRUE(WaitFor("Tutorial"));
        for (int page = 1; page <= 6; ++page) {
            Advance(0.5);
            Press("Tutorial/nextButton");
        }
        player.WaitForRest();
        EXPECT_TRUE(Engine::Preferences::Has("tutorial"));

        const QQuickItem* area = player.Board().Area();
        const std::vector<int>& stitches = Game().CurrentProgress->pixels;
        // The first picture comes partly stitched, with 61 cells left to the player.
        EXPECT_EQ(Cells() - Stitches(), 61);
        for (int id = 0; id < std::ssize(stitches); ++id) {
            const QPointF position = player.PositionOf(Game().CurrentData->CellAt(id, 0).MapPosition);
            // Cells already stitched may lie outside the area; those still open must be in view,
            // so that the player need not move the board first.
            ASSERT_TRUE(stitches[id] != kNoColor || area->contains(area->mapFromScene(position)))
                << "One of the first stitches is out of view";
        }
    }

    void OpenTheStrawberry()
    {
        Press("First Stitches");
        Press("InsideAlbum/pattern101");
        ASSERT_TRUE(WaitFor("GamePlay"));
        player.WaitForRest();
    }

    void UseEachBooster()
    {
        const int color = Game().CurrentColorId();
        // A cell of any other colour, since stitching it with the current one is a mistake. Its
        // index is turned into a map position by CellAt.
        const auto other =
            std::ranges::find_if(Game().CurrentData->Pixels, [&](int right) { return right != color; });
        const QPoint otherCell =
            Game()
                .CurrentData->CellAt(static_cast<int>(other - Game().CurrentData->Pixels.begin()), 0)
                .MapPosition;

        player.TapCell(otherCell);
        ASSERT_EQ(Game().TotalMistakes(), 1);
        Press("cleanerBooster");
        ASSERT_TRUE(AdvanceUntil([&] { return Game().TotalMistakes() == 0; }));

        // The same wrong tap is repeated under the shield, where it must leave no mistake behind.
        Press("shieldBooster");
        ASSERT_TRUE(AdvanceUntil([&] { return Game().IsColorSafe(); }));
        player.TapCell(otherCell);
        EXPECT_EQ(Game().TotalMistakes(), 0);

        Press("bombBooster");
        player.TapCell({14, 14});
        Press("bombBooster");
        // The cells with x * x + y * y <= 36 around the centre number 113. None was correct
        // before, so the bomb alone accounts for them.
        EXPECT_EQ(Game().CorrectPixels(), 113) << "a disc of radius 6";
    }

    /// Declines the rewards that are offered on the way.
    void StitchUpTo(int cells)
    {
        // A gift interrupts the stitching, so each round asks for what is still left. The limits
        // on both loops turn a board that no longer advances into a failure below instead of a
        // hang.
        for (int round = 0; round < 20 && Stitches() < cells && !HasFatalFailure(); ++round) {
            player.StitchPattern(cells - Stitches());
            Advance(1.1);
            // A gift can be declined only after a few seconds, and
            for (int tries = 0; tries < 10 && PopUpManager::IsShowing(); ++tries) {
                PressBack();
                Advance(0.5);
            }
            // while it fades out, it still covers the board.
            Advance(1);
        }
        ASSERT_EQ(Stitches(), cells);
    }

    void FinishAndReturn(int patternId)
    {
        ASSERT_NO_FATAL_FAILURE(StitchUpTo(Cells()));
        ASSERT_TRUE(WaitFor("Congrats"));
        EXPECT_EQ(TextOf("rewardAmount"), "+100");
        // Finishing a picture marks its meta as completed and removes its progress. The history
        // counts a stitch for each cell, and one more for the mistake that a cleaner took away.
        EXPECT_EQ(Stored<PatternMeta>(patternId, "Meta").value().PatternState, PatternStates::Completed);
        EXPECT_FALSE(Stored<ProgressData>(patternId, "Progress"));
        EXPECT_EQ(Stored<PatternHistory>(patternId, "History").value().counter,
                  Cells() + Game().CurrentMeta->boostersUsed.Cleaners);
        Press("Congrats/skipButton");
        Press("Congrats/closeButton");
        ASSERT_TRUE(WaitFor("Lobby"));
        Advance(1);
    }

    // The backend's wallet and the client's copy of it must agree with the expected one, not just
    // with each other.
    void ExpectWallet(const Wallet& wallet)
    {
        EXPECT_EQ(Engine::ToJson(backend.GetWallet()).Text(), Engine::ToJson(wallet).Text());
        EXPECT_EQ(UserManager::Info().currencies, wallet);
    }

    // Asked of the player on each call rather than kept, as the board changes with the picture and
    // with a relaunch.
    Tessaly::Stitch::StitchController& Game() const { return player.Controller(); }
    int Cells() const { return static_cast<int>(Game().CurrentData->Pixels.size()); }
    // kNoColor marks a cell without a stitch; wrong stitches count here too.
    int Stitches() const
    {
        return Cells() - static_cast<int>(std::ranges::count(Game().CurrentProgress->pixels, kNoColor));
    }

    BoardPlayer player{*this};
};

TEST_F(WholeGameTest, FromTheFirstLaunchThroughTwoPicturesAndARestart)
{
    backend.ClearPromotions();
    LaunchAs(Player::FirstSession);
    ASSERT_NO_FATAL_FAILURE(ReadTheTutorial());
    ASSERT_NO_FATAL_FAILURE(FinishAndReturn(kKitten));
    ExpectWallet({.Coins = 400, .Shields = 3, .Cleaners = 3, .Bombs = 3});

    ASSERT_NO_FATAL_FAILURE(OpenTheStrawberry());
    ASSERT_NO_FATAL_FAILURE(UseEachBooster());
    // Just past the half: beyond the gifts at 20 % and 40 %, short of the one at 60 %.
    ASSERT_NO_FATAL_FAILURE(StitchUpTo(Cells() / 2 + 7));
    const std::vector<int> halfDone = Game().CurrentProgress->pixels;

    // The game is restarted from the open board, without going back first, so the progress must
    // have been stored while stitching.
    Relaunch();
    Advance(2);
    EXPECT_FALSE(Find("Tutorial"));
    // One of each booster spent, and the gifts at 20 % (10 coins) and 40 % (a shield) taken.
    ExpectWallet({.Coins = 410, .Shields = 3, .Cleaners = 2, .Bombs = 2});
    ASSERT_NO_FATAL_FAILURE(OpenTheStrawberry());
    EXPECT_EQ(Game().CurrentProgress->pixels, halfDone);

    PressBack();
    Press("SystemMessage/confirmBTN");
    ASSERT_TRUE(WaitFor("Lobby"));
    Press("pattern101");
    ASSERT_TRUE(WaitFor("GamePlay"));
    ASSERT_NO_FATAL_FAILURE(FinishAndReturn(kStrawberry));
    // The gifts at 60 % (a cleaner), 80 % (a bomb) and 100 % (30 coins), and the completion's 100 coins.
    ExpectWallet({.Coins = 540, .Shields = 3, .Cleaners = 3, .Bombs = 3});
    // The boosters were used before the restart, so the count has to survive it in the meta.
    EXPECT_EQ(Stored<PatternMeta>(kStrawberry, "Meta")->boostersUsed,
              (Wallet{.Shields = 1, .Cleaners = 1, .Bombs = 1}));

    // A finished picture replays, and pays nothing more.
    Press("InsideAlbum/backButton");
    for (const char* tile : {"myWorkTab/pattern101", "myWorkTab/pattern33"}) {
        Advance(1);
        Press("myWorkButton");
        Press("CompletedTab");
        Press(tile);
        ASSERT_TRUE(WaitFor("Congrats"));
        EXPECT_FALSE(Find("patternAward"));
        PressBack();
    }

    // The log spans both launches; the tutorial events come from the first.
    const QStringList events = AnalyticsLog("firebase");
    for (const char* event :
         {"tutorial_start", "skip_tutorial {\"after_step \":6}", "first_session_end", "pattern_inProgress",
          "album_progress {\"Album_Name\":\"First Stitches\",\"PatternCompleted\":1"})
        EXPECT_THAT(events, Contains(Truly([&](const QString& line) { return line.contains(event); })))
            << event;
}

} // namespace
