#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Behaviour.h"

/// Shows an item some game time after it becomes active itself.
class DelayActivator : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objectToActivation MEMBER _objectToActivation FINAL)
    /// Shown while this component is inactive.
    Q_PROPERTY(QQuickItem* loader MEMBER _loader FINAL)
    Q_PROPERTY(double delayTime MEMBER _delayTime FINAL)

protected:
    void OnActivated() override { StartRoutine(Activate()); }
    void OnDeactivated() override;

private:
    Engine::Routine Activate();

    QPointer<QQuickItem> _objectToActivation;
    QPointer<QQuickItem> _loader;
    double _delayTime = 0;
};

/// Reports the back key to the lobby controller among its parents.
class InputView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    bool OnBackKey() override;
};

/// Makes a template when a button tells it to.
class InstantiateOnScene : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prefabToCreate MEMBER _prefabToCreate FINAL)
    /// The scene when it is not set.
    Q_PROPERTY(QQuickItem* whereToCreate MEMBER _whereToCreate FINAL)

public:
    Q_INVOKABLE void OnClick() const;

private:
    QString _prefabToCreate;
    QPointer<QQuickItem> _whereToCreate;
};

/// Passes the numbers that native code sends as messages to whoever has set an action.
class Listener : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    inline static Engine::PerRun<std::function<void(int)>> action;
    inline static Engine::PerRun<std::function<void(int)>> actionSocial;

    Q_INVOKABLE void onCallback(const QString& id);
    Q_INVOKABLE void onSocialCallback(const QString& id);
};

namespace Tessaly::UI {

/// Gives the TextureView that is its parent a copy of its texture, so that changes reach no other view.
class MaterialCopy : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override;
};

} // namespace Tessaly::UI

namespace Tessaly::Utils {

/// Sets the frame rate in its first frame.
class TargetFrameRate : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int targetFrameRate MEMBER _targetFrameRate FINAL)
    /// Also on the editor platform.
    Q_PROPERTY(bool inEditor MEMBER _inEditor FINAL)

protected:
    void OnFirstFrame() override;

private:
    int _targetFrameRate = 0;
    bool _inEditor = false;
};

} // namespace Tessaly::Utils
