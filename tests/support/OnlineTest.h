#pragma once

#include "backend/boot/LaunchStages.h"
#include "support/GameTest.h"
#include "support/TestBackend.h"

/// A test of the whole game against a backend that it can arrange, look into and take down.
///
///     backend.ClearPromotions();
///     LaunchAs(Player::Returning);
///     SetWallet({.Coins = 10});
class OnlineTest : public GameTest
{
protected:
    enum class Player {
        /// The account is made at this launch, and the tutorial opens.
        FirstSession,
        /// The account is there and its first session is over.
        Returning,
    };

    OnlineTest();
    ~OnlineTest() override;

    /// Launches in the open window and plays on until the launch is done and the splash screen has gone.
    void LaunchAs(Player player);
    /// The same in a new run, as whoever the player is by now.
    void Relaunch();
    [[nodiscard]] bool WaitForStage(LaunchStages stage, double seconds = 10);

    /// Sets the backend's wallet and has a running game read it.
    void SetWallet(const Wallet& wallet);

    TestBackend backend;

private:
    void LaunchToLobby();
};
