#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace Platform {

struct PushMessage
{
    struct Notification
    {
        QString title;
        QString body;
    };

    std::optional<Notification> notification;
    QString from;
    QString link;
    QMap<QString, QString> data;
    bool openedFromNotification = false;
};

/// Push messages, and the token that addresses them to this device.
class IMessaging
{
public:
    virtual ~IMessaging() = default;

    /// Both listeners are called on any thread. The token is a credential.
    virtual void Register(std::function<void(const QString& token)> onToken,
                          std::function<void(const PushMessage&)> onMessage) = 0;
    virtual void Subscribe(const QString& topic) = 0;
};

} // namespace Platform
