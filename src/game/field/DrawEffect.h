#pragma once

#include "framework/tabs/AnimationEnd.h"

#include <QColor>

namespace Tessaly::Stitch::UI {

/// The short animation of one stitch being made or unpicked.
class DrawEffect : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed FINAL)
    Q_PROPERTY(AnimationEnd* animationEnd MEMBER _animationEnd NOTIFY changed FINAL)

public:
    /// A dark colour is brightened, so that the effect shows on its own stitch.
    void SetColor(const QColor& color);
    void SetEndAction(std::function<void()> action);
    void StartAnimation(bool draw) { emit triggered(draw); }

signals:
    void changed();
    void triggered(bool draw);

private:
    QColor _color;
    AnimationEnd* _animationEnd = nullptr;
};

} // namespace Tessaly::Stitch::UI
