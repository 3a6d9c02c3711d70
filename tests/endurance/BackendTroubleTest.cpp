/*
 * Plays one picture from the album to the reward while the connection to the backend is disturbed
 * in three ways, a quarter of the picture each, and then finishes it undisturbed. The client talks
 * to a middleman that passes requests on to the real backend, so the test can spoil the traffic
 * and still read the true wallet. Progress on the board is compared with the saved file along the
 * way, and the earnings are checked at the end.
 */
#include "backend/account/UserManager.h"
#include "framework/windows/PopUpManager.h"
#include "game/records/WorkFileWork.h"
#include "support/BoardPlayer.h"
#include "support/Middleman.h"
#include "support/OnlineTest.h"

namespace {

constexpr int kStrawberry = 101;

class BackendTrouble : public OnlineTest
{
protected:
    // Members are built before this body runs, so the middleman has its address by now. The option
    // has to be set before the game is opened.
    BackendTrouble() { options.backend = middleman.Url(); }

    int Stitched() const
    {
        return static_cast<int>(std::ranges::count_if(player.Controller().CurrentProgress->pixels,
                                                      [](int color) { return color != kNoColor; }));
    }

    // Reads the file on the disk and not the game's memory. Without a file it answers 0, so saving
    // that never began shows as well.
    static int SavedStitches()
    {
        const std::optional<ProgressData> progress =
            WorkFileWork::LoadFile<ProgressData>(WorkFileWork::PatternFolder(kStrawberry), "Progress");
        return progress ? static_cast<int>(std::ranges::count_if(progress->pixels,
                                                                 [](int color) { return color != kNoColor; }))
                        : 0;
    }

    /// Stitches up to that many cells, declining the windows that open on the way.
    void StitchUpTo(int cells)
    {
        // A window may interrupt the stitching, so each round asks only for the cells still
        // missing. The limit of 30 rounds turns a board that is stuck into a failure and not an
        // endless loop.
        for (int round = 0; round < 30 && Stitched() < cells && !HasFatalFailure(); ++round) {
            player.StitchPattern(cells - Stitched());
            DeclineWindows();
        }
        ASSERT_EQ(Stitched(), cells);
    }

    void DeclineWindows()
    {
        Advance(1.1);
        // Closing one window may reveal the next, hence the loop. Ten tries bound it, and the
        // callers check whether one stays.
        for (int tries = 0; tries < 10 && PopUpManager::IsShowing(); ++tries) {
            PressBack();
            Advance(0.5);
        }
        Advance(1);
    }

    // Needs the port of the backend, which the base class has already built.
    Middleman middleman{backend.Url().port()};
    BoardPlayer player{*this};
};

TEST_F(BackendTrouble, InMidGameStopsNeitherStitchingNorSavingAndPaysNothingTwice)
{
    // The game was opened before the middleman was put in its way.
    Open();
    backend.ClearPromotions();
    LaunchAs(Player::Returning);
    const Wallet before = backend.GetWallet();
    Press("First Stitches");
    Press("InsideAlbum/pattern101");
    ASSERT_TRUE(WaitFor("GamePlay"));
    player.WaitForRest();
    const int cells = static_cast<int>(std::ranges::count_if(player.Controller().CurrentData->Pixels,
                                                             [](int color) { return color != kNoColor; }));

    using Mode = Middleman::Mode;
    int quarter = 0;
    for (const Mode mode : {Mode::Slow, Mode::Gone, Mode::Nonsense}) {
        SCOPED_TRACE(static_cast<int>(mode));
        middleman.SetMode(mode);
        // Switched off for the slow connection alone, so that stitching goes on while answers are
        // still on their way.
        waitsForPendingWork = mode != Mode::Slow;
        // Multiplied before it is divided: 1000 cells would give the targets 250, 500 and 750.
        ASSERT_NO_FATAL_FAILURE(StitchUpTo(cells * ++quarter / 4));
        // Saving may lag behind the board by up to 20 cells.
        EXPECT_GE(SavedStitches(), Stitched() - 20) << "Saving has stopped";

        middleman.SetMode(Mode::Pass);
        waitsForPendingWork = true;
        DeclineWindows();
        EXPECT_FALSE(PopUpManager::IsShowing()) << "A window stays";
        player.WaitForRest();
    }

    ASSERT_NO_FATAL_FAILURE(StitchUpTo(cells));
    ASSERT_TRUE(WaitFor("Congrats"));
    Advance(3);
    Press("Congrats/skipButton");
    Press("Congrats/closeButton");
    ASSERT_TRUE(WaitFor("Lobby"));
    Advance(2);
    EXPECT_FALSE(PopUpManager::IsShowing());

    // The gifts at each fifth and the picture's coins, each at most once, and the game agrees.
    const Wallet after = backend.GetWallet();
    // The picture alone brings at least 100 coins. Gifts of 10 and 30 on top make 140, so anything
    // paid twice goes over the limit.
    EXPECT_GE(after.Coins - before.Coins, 100);
    EXPECT_LE(after.Coins - before.Coins, 140);
    EXPECT_LE(after.Shields - before.Shields, 1);
    EXPECT_LE(after.Cleaners - before.Cleaners, 1);
    EXPECT_LE(after.Bombs - before.Bombs, 1);
    // Asks for the account afresh, so that the client's figures are compared as the backend now
    // gives them.
    UserManager::instance->UpdateData();
    EXPECT_TRUE(AdvanceUntil([&] { return UserManager::Info().currencies == after; }));
}

} // namespace
