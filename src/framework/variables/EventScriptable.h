#pragma once

#include "framework/variables/ScriptableAsset.h"

/// An event channel. Scenes listen with an EventScriptableListener; code connects to `raised`.
class EventScriptable : public ScriptableAsset
{
    Q_OBJECT

public:
    static EventScriptable& Named(const QString& name)
    {
        return ScriptableAsset::Named<EventScriptable>(name);
    }
};

/// Passes a channel's events to the scene.
class EventScriptableListener : public ScriptableListener
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Raise() override { emit raised(); }

signals:
    void raised();

protected:
    EventScriptable* Asset() const override { return AssetAs<EventScriptable>(); }
};
