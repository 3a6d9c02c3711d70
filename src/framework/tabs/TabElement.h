#pragma once

#include "engine/scene/Behaviour.h"

/// An element with two states: while it is on, its main item shows and its button cannot be clicked.
class TabElement : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainButton MEMBER _mainButton NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* mainObject MEMBER _mainObject NOTIFY changed FINAL)

public:
    Q_INVOKABLE void SetState(bool state);
    Q_INVOKABLE void Activate();
    Q_INVOKABLE void Deactivate();
    /// An element has no callback, so this does nothing.
    Q_INVOKABLE void SetCallBack() {}

signals:
    void changed();

protected:
    void OnCreated() override { SetState(false); }

private:
    QQuickItem* _mainButton = nullptr;
    QQuickItem* _mainObject = nullptr;
    bool _isActive = false;
};
