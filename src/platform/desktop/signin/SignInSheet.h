#pragma once

#include "engine/scene/Behaviour.h"

namespace Platform {

/// Asks the player whether to sign in, and goes away with the answer.
class SignInSheet : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Answer(bool agreed)
    {
        constexpr double kEaseOutSeconds = 0.25;
        Engine::Destroy(this, kEaseOutSeconds);
        emit answered(agreed);
    }

signals:
    void answered(bool agreed);
};

} // namespace Platform
