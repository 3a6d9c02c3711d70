#pragma once

#include "engine/scene/Behaviour.h"

namespace Stitch::Scripts::Common {

/// A copy of a picture that fades in, flies from one rectangle to another, and fades out.
class TextureTransition : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double appearDuration MEMBER _appearDuration NOTIFY changed FINAL)
    Q_PROPERTY(double transitionDuration MEMBER _transitionDuration NOTIFY changed FINAL)
    Q_PROPERTY(double disappearDuration MEMBER _disappearDuration NOTIFY changed FINAL)
    Q_PROPERTY(bool hideOnComplete MEMBER _hideOnComplete NOTIFY changed FINAL)

public:
    using Action = std::function<void()>;

    void SetImmediate(const QQuickItem* start) { Place(RectOf(start)); }
    /// Shows a copy of the item during the next flight.
    void AddContent(QQuickItem* item);
    void StartTo(const QQuickItem* target, Action onAppear = {}, Action onTransition = {},
                 Action onDisappear = {});
    /// The same flight backwards.
    void StartFrom(const QQuickItem* target, Action onAppear = {}, Action onTransition = {},
                   Action onDisappear = {});

signals:
    void changed();

private:
    /// One stretch of a flight, and what follows it.
    struct Step
    {
        double seconds = 0;
        QEasingCurve::Type easing = QEasingCurve::Linear;
        std::function<void(double)> apply;
        Action done;
    };

    QRectF RectOf(const QQuickItem* item) const
    {
        return item->mapRectToItem(parentItem(), item->boundingRect());
    }
    void Place(const QRectF& rect);
    void Fly(QRectF from, QRectF to, Action onAppear, Action onTransition, Action onDisappear);
    void PlayNextStep();
    void FinishStep();

    double _appearDuration = 0;
    double _transitionDuration = 0;
    double _disappearDuration = 0;
    bool _hideOnComplete = false;
    QList<Step> _steps;
    Engine::TaskHandle _currentTween;
    QList<QQuickItem*> _content;
};

} // namespace Stitch::Scripts::Common
