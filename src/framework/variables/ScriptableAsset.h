#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

class ScriptableListener;

/// The base of the variables and the event channel: a named object that tells its listeners.
class ScriptableAsset : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The asset of that type and name, made on first use and kept for the run.
    template <class Asset>
    static Asset& Named(const QString& name)
    {
        std::unique_ptr<ScriptableAsset>& asset = Slot(Asset::staticMetaObject, name);
        if (!asset) {
            asset = std::make_unique<Asset>();
            asset->setObjectName(name);
        }
        return static_cast<Asset&>(*asset);
    }

    void AddListener(ScriptableListener* listener);
    void RemoveListener(ScriptableListener* listener);
    /// Tells the listeners, from the last registered to the first, and then emits `raised`.
    void Raise();

signals:
    void raised();

private:
    static std::unique_ptr<ScriptableAsset>& Slot(const QMetaObject& type, const QString& name);

    std::vector<Engine::Ref<ScriptableListener>> _listeners;
};

/// The base of the components that listen to an asset while they are active.
class ScriptableListener : public Engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    /// The name of the variable or channel; without one the listener does nothing.
    Q_PROPERTY(QString assetName MEMBER _assetName FINAL)

public:
    /// The asset was raised.
    virtual void Raise() = 0;

protected:
    virtual ScriptableAsset* Asset() const = 0;

    template <class Type>
    Type* AssetAs() const
    {
        return _assetName.isEmpty() ? nullptr : &ScriptableAsset::Named<Type>(_assetName);
    }

    void OnActivated() override;
    void OnDeactivated() override;

    QString _assetName;
};
