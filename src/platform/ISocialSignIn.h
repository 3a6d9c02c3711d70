#pragma once

#include <QString>

#include <functional>

namespace Platform {

/// Signing in with a social account. Callbacks come on the main thread.
class ISocialSignIn
{
public:
    /// The token is a credential. It is empty when the player cancelled, and when there is an error.
    struct Result
    {
        QString accessToken = {};
        QString error = {};
    };
    using Handler = std::function<void(const Result&)>;

    virtual ~ISocialSignIn() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(Handler handler) = 0;
    virtual void RefreshAccessToken(Handler handler) = 0;
    virtual void LogOut() = 0;
};

} // namespace Platform
