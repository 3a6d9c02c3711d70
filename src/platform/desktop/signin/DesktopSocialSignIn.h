#pragma once

#include "engine/scene/Items.h"
#include "platform/ISocialSignIn.h"

namespace Platform {

/// A sign-in that never leaves the computer: a sheet asks, and the token is a random key of this device.
class DesktopSocialSignIn : public ISocialSignIn
{
public:
    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return _initialized; }

    bool IsLoggedIn() const override;
    void LogInWithReadPermissions(Handler handler) override;
    void RefreshAccessToken(Handler handler) override;
    void LogOut() override;

private:
    bool _initialized = false;
    Engine::Ref<QQuickItem> _sheet;
};

} // namespace Platform
