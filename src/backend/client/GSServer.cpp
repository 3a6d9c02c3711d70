/*
 * Keeps the player's session with the backend and carries the requests about the account, name,
 * messages and push token. Init subscribes to the backend's signals; once the backend is
 * available, a device login follows after a short delay. Device logins, Facebook logins and the
 * backend's own authenticated signal all end in SuccesfullLogin, which marks the client as
 * initialised and emits the event that others wait for. Failed logins meet in LoginFailed. Replies
 * come later, so handlers that touch the client are tied to it with Guarded.
 */
#include "backend/client/GSServer.h"

#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/BackendCalls.h"
#include "backend/client/ExtendedDeviceAuthentication.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "platform/IDevice.h"
#include "platform/IReachability.h"

using namespace Engine;
using Platform::BackendReply;

namespace {

// LoginAnonymus looks at IsAuthenticated again after this pause, so a session that comes up in the
// meantime is not followed by a second login.
constexpr double kLoginDelaySeconds = 0.1;
constexpr int kMessageCount = 20;

PerRun<GSEvents> events;

QString DeviceId()
{
    return Platform::Get<Platform::IDevice>().UniqueIdentifier();
}

/// Replaces each member that the account has, and keeps the others.
void ReadAccount(const Json& account, UserInfo& info)
{
    const auto replace = [&]<class T>(const char* name, T& field) {
        if (std::optional<T> value = FromJson<T>(account[name]))
            field = std::move(*value);
    };
    replace("userId", info.userId);
    replace("DisplayName", info.DisplayName);
    replace("currencies", info.currencies);
    replace("scriptData", info.scriptData);

    // Unlike the members above, the links are rebuilt from nothing, so a service that is no longer
    // in the account disappears here too. Ids that are empty or not text are left out.
    info.externalIds.clear();
    const Json ids = account["externalIds"];
    for (const QString& service : ids.Keys()) {
        if (const QString id = ids[service].ToString().value_or(QString()); !id.isEmpty())
            info.externalIds.insert(service, id);
    }
}

} // namespace

GSEvents* GSServer::Events()
{
    return &*events;
}

void GSServer::Init()
{
    instance = this;
    // std::exchange hands back the old flag, so a repeated Init connects nothing. A second set of
    // connections would run each handler twice per signal.
    if (!std::exchange(_subscribed, true)) {
        connect(&Backend(), &Platform::IBackend::authenticated, this, &GSServer::GameSparksAuthenticated);
        connect(&Backend(), &Platform::IBackend::available, this, &GSServer::GameSparksAvailable);
        connect(&Backend(), &Platform::IBackend::scriptMessageReceived, this,
                &GSServer::ScriptMessageReceived);
    }
    // A backend that was available before the connection was made may not signal it again, so the
    // handler is called by hand.
    if (Backend().IsAvailable())
        GameSparksAvailable(true);
    _configs.Clear();
}

QString GSServer::UpdateData()
{
    GLOBAL::Log("Requesting configs");
    // Set ahead of the check, so it holds on both paths. When the backend is not available the
    // text comes back empty and the cached sets are kept.
    IsDone = true;
    if (!Backend().IsAvailable()) {
        ShowConnectionProblems();
        return {};
    }
    _configs.Clear();
    emit configsReseted();
    return QT_TRANSLATE_NOOP("Terms", "Getting configs");
}

void GSServer::GameSparksAvailable(bool state)
{
    GLOBAL::Log(Format("GameSpark Available:{0}", state));
    if (!state)
        Backend().Reconnect();
    else if (!Backend().IsAuthenticated())
        CallLater(kLoginDelaySeconds, [this] { LoginAnonymus(); });
}

void GSServer::GameSparksAuthenticated(const QString& playerId)
{
    GLOBAL::Log("authentificated:" + playerId);
    // The empty reply has no "newPlayer", so this path sets the flag and emits the event without
    // touching the first-session state.
    SuccesfullLogin({});
}

void GSServer::LoginAnonymus()
{
    if (Backend().IsAuthenticated())
        return;
    ExtendedDeviceAuthentication request;
    request.SetId(DeviceId()).SetDisplayName(DeviceId());
    Backend().AuthenticateDevice(request, Guarded(this, [this](const BackendReply& reply) {
                                     if (reply.HasErrors())
                                         LoginFailed(reply);
                                     else
                                         SuccesfullLogin(reply);
                                 }));
}

// Without a client, OnLoginFailed runs at once, inside this call. Otherwise the outcome passes
// through the same two methods as a device login before the caller's callback runs.
void GSServer::FacebookLogin(const QString& accessToken, Action OnLoginSuccess, Action OnLoginFailed)
{
    if (!instance) {
        CallIfSet(OnLoginFailed);
        return;
    }
    const auto finish = [succeeded = std::move(OnLoginSuccess),
                         failed = std::move(OnLoginFailed)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            instance->LoginFailed(reply);
            CallIfSet(failed);
            return;
        }
        instance->SuccesfullLogin(reply);
        if (GLOBAL::instance)
            GLOBAL::instance->FakeLogInFacebook();
        CallIfSet(succeeded);
    };
    // The handler uses instance without testing it, so it must not run once the client is gone.
    Backend().ConnectFacebook(accessToken, Guarded(instance, finish));
}

void GSServer::SuccesfullLogin(const BackendReply& response)
{
    // Must come before the event: GetPropertyJson refuses requests until this is set, and
    // listeners may ask for properties right away.
    Initialized = true;
    if (response.body["newPlayer"].ToBool().value_or(false)) {
        GLOBAL::Log("FirstSession");
        UserManager::SetFirstSession(true);
        GLOBAL::Log("GSServer: Successfully logined with id " +
                    response.body["userId"].ToString().value_or(QString()) + " \n  Device id is " +
                    Console::Masked(DeviceId()));
    }
    emit Events()->OnLoginSuccesfull();
}

void GSServer::LoginFailed(const BackendReply& response)
{
    ShowConnectionProblems();
    GLOBAL::Log("login faild:" + response.ErrorsText(), LogType::Warning);
    emit Events()->OnLoginFailed(response.ErrorsText());
}

bool GSServer::CheckedConnection() const
{
    return Platform::Get<Platform::IReachability>().IsReachable() && Backend().IsAuthenticated();
}

void GSServer::Connect()
{
    Backend().Reconnect();
}

void GSServer::Disconnect()
{
    Backend().Disconnect();
}

// The account is written to mainInfo before `data` runs, so the callback sees the new values. A
// null mainInfo skips that step only.
void GSServer::GetUserInfo(UserInfo* mainInfo, Action data)
{
    Backend().GetAccountDetails(Guarded(this, [mainInfo, data = std::move(data)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            ShowConnectionProblems();
            GLOBAL::Log("GetUserInfo:" + reply.ErrorsText(), LogType::Warning);
            return;
        }
        if (mainInfo)
            ReadAccount(reply.body, *mainInfo);
        Console::Info(reply.body.Text());
        CallIfSet(data);
    }));
}

void GSServer::SetName(const QString& newName, Action success, TextAction error)
{
    // The handler holds nothing of this client and is not guarded, so callers must guard callbacks
    // that use their own objects.
    Backend().ChangeDisplayName(
        newName, [success = std::move(success), error = std::move(error)](const BackendReply& reply) {
            if (reply.HasErrors())
                CallIfSet(error, reply.ErrorsText());
            else
                CallIfSet(success);
        });
}

// An error is dropped silently: successResponse is not called, and a caller cannot tell it from a
// late reply.
void GSServer::GetMessages(std::function<void(const std::vector<Json>&)> successResponse)
{
    Backend().ListMessages(kMessageCount, [take = std::move(successResponse)](const BackendReply& reply) {
        if (!reply.HasErrors())
            CallIfSet(take, reply.body["messageList"].Items());
    });
}

void GSServer::ScriptMessageReceived(const Json& message)
{
    // Messages that lack either member are left unmarked.
    if (!message["data"].IsNull() && !message["extCode"].IsNull())
        Backend().UpdateMessage(message["messageId"].ToString().value_or(QString()), "used");
}

void GSServer::PushNotificationKey(const QString& token)
{
    if (instance)
        instance->StartRoutine(RegisterPushToken(token));
}

// The token is taken by value because the routine outlives the call: a reference could dangle by
// the time the wait ends.
Routine GSServer::RegisterPushToken(QString token)
{
    // There is no time limit; the token is sent once a login has succeeded.
    co_await Until([] { return Backend().IsAuthenticated(); });
    Backend().RegisterPush("FCM", token,
                           [](const BackendReply& reply) { GLOBAL::Log("FCM:" + reply.body.Text()); });
}
