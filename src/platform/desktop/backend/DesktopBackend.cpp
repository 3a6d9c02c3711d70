/*
 * Turns each backend call into a request for the session, choosing a kind, an address and a body.
 * The kind decides whether the request needs a token and whether it must take its turn; a null
 * body makes it a GET. Replies go straight to the caller's handler, and the session's signals are
 * passed on as the backend's own. Each authenticated signal also starts a fetch of the message
 * list.
 */
#include "platform/desktop/backend/DesktopBackend.h"

using Engine::Json;

namespace Platform {
namespace {

using Kind = BackendSession::Kind;

// The most messages asked for in one collection.
constexpr int kMessagesPerLogin = 20;

} // namespace

DesktopBackend::DesktopBackend(const QUrl& address) : _session(address)
{
    connect(&_session, &BackendSession::available, this, &IBackend::available);
    connect(&_session, &BackendSession::authenticated, this, &IBackend::authenticated);
    // Connected after the relay above, so outside listeners hear of the login first. The session
    // repeats the signal when a lost connection returns with its token, and messages are then
    // collected again too.
    connect(&_session, &BackendSession::authenticated, this, &DesktopBackend::AnnounceNewMessages);
}

void DesktopBackend::AuthenticateDevice(const DeviceAuthenticationRequest& request, Handler handler)
{
    _session.Send({Kind::Login, _session.Address("/auth/device"), request.Data(), std::move(handler)});
}

void DesktopBackend::ConnectFacebook(const QString& accessToken, Handler handler)
{
    const Json body =
        Json::Object({{"accessToken", accessToken}, {"syncDisplayName", true}, {"switchIfPossible", true}});
    // Sent as a login, so a successful reply replaces the token and player that the session holds.
    _session.Send({Kind::Login, _session.Address("/auth/facebook"), body, std::move(handler)});
}

void DesktopBackend::GetAccountDetails(Handler handler)
{
    // The empty body is null, which makes this a GET.
    _session.Send({Kind::Account, _session.Address("/account"), {}, std::move(handler)});
}

void DesktopBackend::ChangeDisplayName(const QString& name, Handler handler)
{
    Post("/account/details", Json::Object({{"displayName", name}}), std::move(handler));
}

void DesktopBackend::RegisterPush(const QString& deviceOs, const QString& pushId, Handler handler)
{
    Post("/push/registrations", Json::Object({{"deviceOS", deviceOs}, {"pushId", pushId}}),
         std::move(handler));
}

void DesktopBackend::ListMessages(int entryCount, Handler handler)
{
    // Address encodes only the name, so the query stays in the route: a count of 20 ends the
    // address in "/messages?entryCount=20".
    const QUrl url = _session.Address("/messages?entryCount=", QString::number(entryCount));
    _session.Send({Kind::Account, url, {}, std::move(handler)});
}

void DesktopBackend::UpdateMessage(const QString& messageId, const QString& status)
{
    // There is no handler, so the reply is dropped and a failed update goes unreported.
    _session.Send(
        {Kind::Account, _session.Address("/messages/", messageId), Json::Object({{"status", status}}), {}});
}

void DesktopBackend::LogEvent(const QString& key, const Json& attributes, Handler handler)
{
    // The key is encoded into a single path segment. The attributes must not be null, or the
    // session would send a GET.
    _session.Send({Kind::Account, _session.Address("/events/", key), attributes, std::move(handler)});
}

void DesktopBackend::BuyVirtualGoods(const QString& shortCode, const QString& currency, int quantity,
                                     Handler handler)
{
    // Purchases go through the account slot, so a second one leaves only after the first is
    // answered.
    Post("/virtual-goods/buy",
         Json::Object({{"shortCode", shortCode}, {"currencyShortCode", currency}, {"quantity", quantity}}),
         std::move(handler));
}

void DesktopBackend::ConsumeVirtualGood(const QString& shortCode, int quantity, Handler handler)
{
    Post("/virtual-goods/consume", Json::Object({{"shortCode", shortCode}, {"quantity", quantity}}),
         std::move(handler));
}

void DesktopBackend::GetPropertySet(const QString& shortCode, Handler handler)
{
    // Content skips the account slot and may overtake other requests, though it still waits for a
    // login.
    _session.Send({Kind::Content, _session.Address("/property-sets/", shortCode), {}, std::move(handler)});
}

void DesktopBackend::GetDownloadable(const QString& shortCode, Handler handler)
{
    _session.Send({Kind::Content, _session.Address("/downloadables/", shortCode), {}, std::move(handler)});
}

void DesktopBackend::GetUploadUrl(Handler handler)
{
    // An empty object rather than null, which keeps this a POST.
    Post("/uploads", Json::Object(), std::move(handler));
}

void DesktopBackend::Post(const QString& route, const Json& body, Handler handler)
{
    _session.Send({Kind::Account, _session.Address(route), body, std::move(handler)});
}

// HTTP cannot push, so the messages are collected at each login.
void DesktopBackend::AnnounceNewMessages()
{
    ListMessages(kMessagesPerLogin, [this](const BackendReply& reply) {
        for (const Json& message : reply.body["messageList"].Items()) {
            // Nothing here changes the status, so a message that stays "new" is announced again at
            // the next collection.
            if (message["status"] == Json("new"))
                emit scriptMessageReceived(message);
        }
    });
}

} // namespace Platform
