#pragma once

#include "framework/services/Module.h"

/// Starts the social SDK, signs a returning player in again, and hands each access token to the backend.
/// It is initialised once that attempt has ended, however it went.
class FacebookModule : public Module
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Init() override;

    /// The player has signed in on this device and not signed out.
    static bool WasLogged();
    Q_INVOKABLE static void Login();
    static void Logout();
    static void CompleteInitialization();

protected:
    void OnAppPaused(bool paused) override;

private:
    static void Initted();

    inline static Engine::Ref<FacebookModule> _instance;

    bool _fbInitSend = false;
};
