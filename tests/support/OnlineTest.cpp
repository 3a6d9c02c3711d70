/*
 * Starts the game against the test's backend and plays it to the lobby, stepping virtual time
 * until the launch stage is done and the splash screen is gone.
 */
#include "support/OnlineTest.h"

#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"

OnlineTest::OnlineTest() : GameTest(Unopened())
{
    options.backend = backend.Url();
    Open();
}

OnlineTest::~OnlineTest()
{
    // The backend is a member and is destroyed before the base class's destructor runs, so the
    // game has to end here first.
    Quit();
}

void OnlineTest::LaunchAs(Player player)
{
    if (player == Player::Returning)
        backend.Event("ChangeFirstSessionSegment");
    LaunchToLobby();
}

void OnlineTest::Relaunch()
{
    Open();
    LaunchToLobby();
}

bool OnlineTest::WaitForStage(LaunchStages stage, double seconds)
{
    return AdvanceUntil([stage] { return GLOBAL::instance && GLOBAL::instance->CurrentStage() == stage; },
                        seconds);
}

void OnlineTest::SetWallet(const Wallet& wallet)
{
    backend.SetWallet(wallet);
    // Without a running game only the backend changes.
    if (UserManager* user = UserManager::instance) {
        user->UpdateData();
        EXPECT_TRUE(AdvanceUntil([&] { return user->myInfo.currencies == wallet; }));
    }
}

void OnlineTest::LaunchToLobby()
{
    Launch();
    ASSERT_TRUE(WaitForStage(LaunchStages::Done)) << console.Lines().join('\n').toStdString();
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("SplashScreen"); }));
}
