#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Components {

/// The base of the components that destroy their parent or return it to the SpawningPool.
class Destroyer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isRecycle MEMBER _isRecycle FINAL)

signals:
    void destroyEvent(QQuickItem* item);

protected:
    void DestroyParent();

private:
    bool _isRecycle = false;
};

/// Does so some game time after it last became active.
class DestroyByTime : public Tessaly::Components::Destroyer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double lifetime MEMBER _lifetime FINAL)
    /// The template that is spawned in its place, if any.
    Q_PROPERTY(QString destroyEffect MEMBER _destroyEffect FINAL)

public:
    Q_INVOKABLE void Init() { _timer = _lifetime; }

protected:
    void OnActivated() override { Init(); }
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

private:
    double _lifetime = 0;
    QString _destroyEffect;
    double _timer = 0;
};

/// Does so when one of its checks finds it too far from the middle of the screen.
class DestroyByCameraDistance : public Tessaly::Components::Destroyer
{
    Q_OBJECT
    QML_ELEMENT
    /// In canvas units.
    Q_PROPERTY(double distance MEMBER _distance FINAL)
    /// In real seconds.
    Q_PROPERTY(double checkInterval MEMBER _checkInterval FINAL)

protected:
    void OnActivated() override { StartRoutine(CheckDistance()); }

private:
    Engine::Routine CheckDistance();

    double _distance = 100;
    double _checkInterval = 5;
};

} // namespace Tessaly::Components
