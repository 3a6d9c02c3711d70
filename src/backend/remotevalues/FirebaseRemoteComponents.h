#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::FirebaseSDK {

/// Copies remote values into the properties of another object, once, as soon as it is active and the
/// manager is registered. An empty value, or one that does not suit its property, changes nothing.
class FirebaseRemoteComponent : public Engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* targetComponent READ Target WRITE SetTarget NOTIFY changed FINAL)

public:
    QObject* Target() const { return _target; }
    void SetTarget(QObject* target);

    void TryInit();
    void OnConfigUpdate() { SetVars(); }

signals:
    void changed();

protected:
    virtual void SetVars() = 0;

    void OnActivated() override { TryInit(); }
    void OnFrame() override { TryInit(); }

private:
    QPointer<QObject> _target;
    bool _wasInited = false;
};

/// Sets every property whose name is a remote key.
class FirebaseRemoteFieldAll : public Tessaly::FirebaseSDK::FirebaseRemoteComponent
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void SetVars() override;
};

/// Sets the listed properties, each from its own key.
class FirebaseRemoteFieldByName : public Tessaly::FirebaseSDK::FirebaseRemoteComponent
{
    Q_OBJECT
    QML_ELEMENT
    /// Objects with the members "field_name" and "remote_key".
    Q_PROPERTY(QVariantList remoteVars MEMBER _remoteVars NOTIFY changed FINAL)

protected:
    void SetVars() override;

private:
    QVariantList _remoteVars;
};

/// Sets properties from the members of the JSON object under one key.
class FirebaseRemoteJsonObject : public Tessaly::FirebaseSDK::FirebaseRemoteComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString remoteConfigVar MEMBER _remoteConfigVar NOTIFY changed FINAL)

protected:
    void SetVars() override;

private:
    QString _remoteConfigVar;
};

/// Only warns that remote values are not reported to analytics in this build.
class FirebaseRemoteAnalyticsTracker : public Tessaly::FirebaseSDK::FirebaseRemoteComponent
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void SetVars() override;
};

} // namespace Tessaly::FirebaseSDK
