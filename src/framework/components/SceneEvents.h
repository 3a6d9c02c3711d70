#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Components {

/// Raises its event once, some real time after its first frame.
class InvokeByTime : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double timeToInvoke MEMBER _timeToInvoke FINAL)

public:
    Q_INVOKABLE void InvokeEvents() { emit eventsToInvoke(); }

signals:
    void eventsToInvoke();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    double _timeToInvoke = 0;
};

/// Raises its event whenever the collider comes to overlap its parent.
class TriggerEvent : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* collider MEMBER _collider FINAL)

signals:
    void enterEvent();

protected:
    void OnFrame() override;

private:
    QPointer<QQuickItem> _collider;
    bool _inside = false;
};

} // namespace Tessaly::Components
