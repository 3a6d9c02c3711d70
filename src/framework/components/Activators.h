#pragma once

#include "engine/scene/Behaviour.h"

// Components that show, hide or keep an item: their parent, unless they name a target.

namespace Tessaly::Components {

/// Keeps its parent hidden on the platforms that it is not meant for.
class ActiveByPlatform : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList platforms MEMBER _platforms FINAL)
    Q_PROPERTY(bool activateOnThisPlatforms MEMBER _activateOnThisPlatforms FINAL)

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    QStringList _platforms;
    bool _activateOnThisPlatforms = false;
    bool _removed = false;
};

/// Shows or hides a target some game time after its own first frame.
class ActiveTargetByTime : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetObject MEMBER _targetObject FINAL)
    Q_PROPERTY(double activateOnTime MEMBER _activateOnTime FINAL)
    Q_PROPERTY(bool deactivate MEMBER _deactivate FINAL)

protected:
    void OnFirstFrame() override;

private:
    void ActivateObject();

    QPointer<QQuickItem> _targetObject;
    double _activateOnTime = 0;
    bool _deactivate = false;
};

/// Hides its parent in its first frame, or in any frame.
class Deactivator : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool deactiveOnStart MEMBER _deactiveOnStart FINAL)
    Q_PROPERTY(bool deactiveOnUpdate MEMBER _deactiveOnUpdate FINAL)

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool _deactiveOnStart = false;
    bool _deactiveOnUpdate = false;
};

/// Makes its parent outlast the scene.
class DontDestroy : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override;
};

} // namespace Tessaly::Components
