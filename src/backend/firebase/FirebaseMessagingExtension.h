#pragma once

#include "engine/core/PerRun.h"
#include "platform/IMessaging.h"

namespace Assets::Scripts::Firebase {

/// Registers for push messages, gives the backend the token, and logs the messages that come.
class FirebaseMessagingExtension
{
public:
    /// The one topic that the app subscribes to.
    static constexpr const char* topic = "TestTopic";
    /// The last push token, a credential.
    inline static Engine::PerRun<QString> Token;

    static void init();

private:
    static void OnMessageReceived(const Platform::PushMessage& message);
    static void OnTokenReceived(const QString& token);
};

} // namespace Assets::Scripts::Firebase
