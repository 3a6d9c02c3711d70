#pragma once

#include "engine/scene/Behaviour.h"

// Components that move or turn their parent in each frame.

namespace Tessaly::Components {

/// Jumps to a target or, with a `lerpTime`, closes in on it. Z is the stacking order.
class FollowTarget : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER _target FINAL)
    Q_PROPERTY(double lerpTime MEMBER _lerpTime FINAL)
    /// Against its name: set, it follows game time, and clear, real time.
    Q_PROPERTY(bool unscaledTime MEMBER _unscaledTime FINAL)
    Q_PROPERTY(bool followX MEMBER _followX FINAL)
    Q_PROPERTY(bool followY MEMBER _followY FINAL)
    Q_PROPERTY(bool followZ MEMBER _followZ FINAL)

protected:
    void OnFrame() override;

private:
    QPointer<QQuickItem> _target;
    double _lerpTime = 0;
    bool _unscaledTime = false;
    bool _followX = true;
    bool _followY = true;
    bool _followZ = true;
};

/// Keeps to one item's position, and turns after another once that has turned far enough away.
class FollowRotationToTarget : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetPosition MEMBER _targetPosition FINAL)
    Q_PROPERTY(QQuickItem* targetRotation MEMBER _targetRotation FINAL)
    Q_PROPERTY(double angleSnap MEMBER _angleSnap FINAL)
    Q_PROPERTY(double speed MEMBER _speed FINAL)

protected:
    void OnFrame() override;

private:
    QPointer<QQuickItem> _targetPosition;
    QPointer<QQuickItem> _targetRotation;
    double _angleSnap = 30;
    double _speed = 5;
};

/// Turns by so many degrees a second: about z in the screen's plane, and about x and y out of it.
class Rotator : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double xspeed MEMBER _xspeed FINAL)
    Q_PROPERTY(double yspeed MEMBER _yspeed FINAL)
    Q_PROPERTY(double zspeed MEMBER _zspeed FINAL)
    Q_PROPERTY(bool unscaledTime MEMBER _unscaledTime FINAL)

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    class Tilt;

    double _xspeed = 0;
    double _yspeed = 0;
    double _zspeed = 0;
    bool _unscaledTime = false;
    Tilt* _tilt = nullptr;
};

} // namespace Tessaly::Components
