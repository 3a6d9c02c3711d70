#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Facebook {

/// The sign-in state that the framework's buttons follow. It drives no SDK: the game signs in through
/// FacebookModule, and a subclass would override Login and Logout.
class FacebookManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Login() {}
    virtual void Logout() {}

    bool LoginCompleted = false;
    bool LoginProcessed = false;

signals:
    void initCompletedActions();
    void InitCompletedEvent();
    void LoginEvent();
    void LogoutEvent();
    void LoginErrorEvent();
};

} // namespace Tessaly::Facebook
