#pragma once

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Behaviour.h"

/// Remembers how the status bar should look on phones with a notch. No platform acts on it.
class IPhoneXShiftBehaviour : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    inline static Engine::Ref<IPhoneXShiftBehaviour> instance;
    inline static Engine::PerRun<bool> ShowStatusBar;

    Q_INVOKABLE void StatusBarStyle(int /*style*/) {}
    Q_INVOKABLE void StatusBarAnim(int /*animation*/) {}

    Q_INVOKABLE void ShowNextStyle()
    {
        _currentStyle = (*_currentStyle + 1) % kStyleCount;
        Engine::Console::Info(Engine::Format("currentStyle{0}", *_currentStyle));
    }

protected:
    void OnCreated() override { instance = this; }

private:
    static constexpr int kStyleCount = 4;
    inline static Engine::PerRun<int> _currentStyle;
};
