#pragma once

#include "engine/scene/Behaviour.h"

/// Watches an animation of its template and runs an action once that has played to its end.
class AnimationEnd : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// How far the animation has played, from 0 to 1; the template binds it.
    Q_PROPERTY(double normalizedTime MEMBER _normalizedTime NOTIFY normalizedTimeChanged FINAL)

public:
    std::function<void()> EndAction;

signals:
    void normalizedTimeChanged();

protected:
    void OnFrame() override;
    void OnDeactivated() override;

private:
    double _normalizedTime = 0;
};
