#include "backend/firebase/FirebaseMessagingExtension.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/time/MainThread.h"
#include "platform/Services.h"

namespace Assets::Scripts::Firebase {

void FirebaseMessagingExtension::init()
{
    auto& messaging = Platform::Get<Platform::IMessaging>();
    messaging.Register(Engine::OnMainThread(OnTokenReceived), Engine::OnMainThread(OnMessageReceived));
    messaging.Subscribe(topic);
    GLOBAL::Log("Firebase Messaging Initialized");
}

void FirebaseMessagingExtension::OnMessageReceived(const Platform::PushMessage& message)
{
    GLOBAL::Log("new message");
    if (message.notification) {
        GLOBAL::Log("title: " + message.notification->title);
        GLOBAL::Log("body: " + message.notification->body);
    }
    if (!message.from.isEmpty())
        GLOBAL::Log("from: " + message.from);
    if (!message.link.isEmpty())
        GLOBAL::Log("link: " + message.link);
    if (!message.data.isEmpty())
        GLOBAL::Log("data:");
    for (const auto& [key, value] : message.data.asKeyValueRange())
        GLOBAL::Log("  " + key + ": " + value);
    GLOBAL::Log(Engine::Format("message opened {0}", message.openedFromNotification));
    AnalyticsManager::LogNotificationOpen();
}

void FirebaseMessagingExtension::OnTokenReceived(const QString& token)
{
    GLOBAL::Log("Received Registration Token: " + Engine::Console::Masked(token));
    Token = token;
    GSServer::PushNotificationKey(token);
}

} // namespace Assets::Scripts::Firebase
