#pragma once

#include "engine/scene/Behaviour.h"

/// The base of the boot services, which the bootstrap starts with Init and refreshes with UpdateData.
class Module : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Module is a base class")

public:
    /// An override sets Initialized, or calls this, once its start-up is complete.
    virtual void Init() { Initialized = true; }

    /// An override clears IsDone and sets it when its refresh ends. The answer is a caption for the splash
    /// screen, or null.
    virtual QString UpdateData()
    {
        IsDone = true;
        return {};
    }

    float CurrentProgress() const { return progressValue; }

    bool Initialized = false;
    bool IsDone = false;

protected:
    float progressValue = 0;
};
