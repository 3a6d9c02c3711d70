#pragma once

#include "engine/core/Console.h"
#include "platform/IMessaging.h"
#include "platform/desktop/DeviceSecret.h"

namespace Platform {

/// Gives the device a token for the backend to keep. The local backend sends no push messages.
class DesktopMessaging : public IMessaging
{
public:
    void Register(std::function<void(const QString&)> onToken,
                  std::function<void(const PushMessage&)>) override
    {
        onToken(DeviceSecret("push-token"));
    }

    void Subscribe(const QString& topic) override { Engine::Console::Info("Push topic: " + topic); }
};

} // namespace Platform
