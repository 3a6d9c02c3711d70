#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/ISystemSettings.h"

namespace Platform {

/// The environment stands for the device's settings: "firebase.test.lab" is FIREBASE_TEST_LAB.
class DesktopSystemSettings : public ISystemSettings
{
public:
    QString GetString(const QString& name) const override;
    bool OpenAppDetails() override;
};

/// The app's settings page, whose one setting is whether notifications are shown.
class AppDetailsPage : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool notificationsAllowed READ NotificationsAllowed NOTIFY changed FINAL)

public:
    bool NotificationsAllowed() const;
    Q_INVOKABLE void ToggleNotifications();
    Q_INVOKABLE void Close();

signals:
    void changed();
};

} // namespace Platform
