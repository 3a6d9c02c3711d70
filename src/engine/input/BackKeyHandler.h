#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// Takes the back key for a template, while it is the frontmost visible and enabled one to want it.
class BackKeyHandler : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    bool OnBackKey() override
    {
        emit pressed();
        return true;
    }

signals:
    void pressed();
};

} // namespace Engine
