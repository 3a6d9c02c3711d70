#pragma once

#include <QColor>
#include <QStringList>

#include <chrono>

namespace Platform {

struct LocalNotification
{
    int id = 0;
    std::chrono::milliseconds delay{};
    QString title;
    QString text;
    QColor background;
    QString bigIcon;
    QString soundName;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    QString channel = "default";
    QStringList actions{};
};

/// Notifications that the device shows later by itself.
class ILocalNotifications
{
public:
    virtual ~ILocalNotifications() = default;

    /// Replaces the one that waits under the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

} // namespace Platform
