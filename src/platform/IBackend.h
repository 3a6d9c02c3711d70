#pragma once

#include "engine/core/Json.h"

#include <QObject>

#include <functional>

namespace Platform {

/// The backend's answer, or the error that stands for one that never came.
struct BackendReply
{
    Engine::Json body;

    bool HasErrors() const { return body.Has("error"); }
    QString ErrorsText() const { return body["error"].Text(); }
    Engine::Json ScriptData() const { return body["scriptData"]; }
};

class DeviceAuthenticationRequest
{
public:
    DeviceAuthenticationRequest& SetDisplayName(const QString& name)
    {
        _data.Set("displayName", name);
        return *this;
    }
    const Engine::Json& Data() const { return _data; }

protected:
    Engine::Json _data = Engine::Json::Object();
};

/// The session with the backend. Every request is answered exactly once, on the main thread and in a later
/// frame; those that concern the account are carried out and answered in the order of sending.
class IBackend : public QObject
{
    Q_OBJECT

public:
    /// May be empty.
    using Handler = std::function<void(const BackendReply&)>;

    virtual bool IsAvailable() const = 0;
    virtual bool IsAuthenticated() const = 0;
    /// A backend for development, whose errors may be shown as they are.
    virtual bool IsPreview() const = 0;
    virtual void Reconnect() = 0;
    virtual void Disconnect() = 0;

    virtual void AuthenticateDevice(const DeviceAuthenticationRequest& request, Handler handler) = 0;
    /// Links the sign-in to this player, or switches to the player who has it.
    virtual void ConnectFacebook(const QString& accessToken, Handler handler) = 0;

    virtual void GetAccountDetails(Handler handler) = 0;
    virtual void ChangeDisplayName(const QString& name, Handler handler) = 0;
    virtual void RegisterPush(const QString& deviceOs, const QString& pushId, Handler handler) = 0;
    virtual void ListMessages(int entryCount, Handler handler) = 0;
    virtual void UpdateMessage(const QString& messageId, const QString& status) = 0;

    virtual void LogEvent(const QString& key, const Engine::Json& attributes, Handler handler) = 0;
    virtual void BuyVirtualGoods(const QString& shortCode, const QString& currency, int quantity,
                                 Handler handler) = 0;
    virtual void ConsumeVirtualGood(const QString& shortCode, int quantity, Handler handler) = 0;

    virtual void GetPropertySet(const QString& shortCode, Handler handler) = 0;
    virtual void GetDownloadable(const QString& shortCode, Handler handler) = 0;
    virtual void GetUploadUrl(Handler handler) = 0;

signals:
    /// Also repeated while the backend is there and the session lacks a login.
    void available(bool state);
    /// After the reply to a login, and when a session that had one is connected again.
    void authenticated(const QString& playerId);
    void scriptMessageReceived(const Engine::Json& message);
};

} // namespace Platform
