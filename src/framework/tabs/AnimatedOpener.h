#pragma once

#include "framework/tabs/AnimationEnd.h"

namespace Tessaly::UI {

/// Opens and closes a panel with an animation, and calls back when that has ended. The template animates
/// after `activate`; FadingOpener is a ready-made one.
class AnimatedOpener : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool activate READ IsOpen NOTIFY openerChanged FINAL)
    Q_PROPERTY(bool appearOnEnable MEMBER _appearOnEnable NOTIFY openerChanged FINAL)
    /// Without one, callbacks run at once.
    Q_PROPERTY(AnimationEnd* animationEnd MEMBER _animationEnd NOTIFY openerChanged FINAL)

public:
    /// The callback replaces one that is still pending.
    void SetActive(bool state, std::function<void()> callback);
    /// Drops the pending callback.
    Q_INVOKABLE void Interrupt();

    bool IsOpen() const { return _state; }

signals:
    void openerChanged();

protected:
    void OnActivated() override;

private:
    AnimationEnd* _animationEnd = nullptr;
    bool _appearOnEnable = true;
    bool _state = false;
};

} // namespace Tessaly::UI
