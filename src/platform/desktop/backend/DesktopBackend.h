/*
 * Puts two interfaces on one BackendSession: the backend owns it and sends through it, while
 * reachability only reads its ping state. Availability, login and reachability therefore come from
 * the same values and cannot disagree.
 */
#pragma once

#include "platform/IBackend.h"
#include "platform/IReachability.h"
#include "platform/desktop/backend/BackendSession.h"

namespace Platform {

/// Speaks the routes of docs/BACKEND.md to the backend at an address.
class DesktopBackend : public IBackend
{
public:
    explicit DesktopBackend(const QUrl& address);

    // Read-only access, enough to build a DesktopReachability on the same session.
    const BackendSession& Session() const { return _session; }

    bool IsAvailable() const override { return _session.IsAvailable(); }
    bool IsAuthenticated() const override { return _session.IsAuthenticated(); }
    bool IsPreview() const override { return false; }
    // Returns before anything is known; availability comes back only when a later ping is
    // answered.
    void Reconnect() override { _session.SetConnecting(true); }
    // Unavailable at once, though the signal follows on a frame. The token survives, so
    // reconnecting needs no new login while the backend accepts it.
    void Disconnect() override { _session.SetConnecting(false); }

    void AuthenticateDevice(const DeviceAuthenticationRequest& request, Handler handler) override;
    void ConnectFacebook(const QString& accessToken, Handler handler) override;

    void GetAccountDetails(Handler handler) override;
    void ChangeDisplayName(const QString& name, Handler handler) override;
    void RegisterPush(const QString& deviceOs, const QString& pushId, Handler handler) override;
    void ListMessages(int entryCount, Handler handler) override;
    void UpdateMessage(const QString& messageId, const QString& status) override;

    void LogEvent(const QString& key, const Engine::Json& attributes, Handler handler) override;
    void BuyVirtualGoods(const QString& shortCode, const QString& currency, int quantity,
                         Handler handler) override;
    void ConsumeVirtualGood(const QString& shortCode, int quantity, Handler handler) override;

    void GetPropertySet(const QString& shortCode, Handler handler) override;
    void GetDownloadable(const QString& shortCode, Handler handler) override;
    void GetUploadUrl(Handler handler) override;

private:
    // For account requests with a body, which must not be null.
    void Post(const QString& route, const Engine::Json& body, Handler handler);
    void AnnounceNewMessages();

    // Owned by value, so handlers that are still queued go with the backend and do not run after
    // it.
    BackendSession _session;
};

/// On the desktop the network is there when the backend answers.
class DesktopReachability : public IReachability
{
public:
    explicit DesktopReachability(const BackendSession& session) : _session(session) {}

    // Turns true with the first ping result, good or bad, or with a disconnect before it.
    bool IsKnown() const override { return _session.HasPinged(); }
    bool IsReachable() const override { return _session.IsAvailable(); }

private:
    // Not owned: the session, and so the backend that holds it, must outlive this object.
    const BackendSession& _session;
};

} // namespace Platform
