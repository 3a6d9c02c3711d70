/*
 * Drives the connection from one coroutine that runs each frame: it pings when due, sends what may
 * go, and delivers what has been queued. Send puts a request in the waiting list, and SendWaiting
 * transmits it once the backend is up and, except for a login, a token is held. Receive frees the
 * account slot, updates token and availability, and queues the answer. Handlers and signals run
 * only from the frame queue, never from inside the caller's own call.
 */
#include "platform/desktop/backend/BackendSession.h"

#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

using Engine::Json;
using Engine::Time::RealNow;

namespace Platform {
namespace {

constexpr double kPingSecondsWhileDown = 1;
constexpr double kPingSecondsWhileUp = 10;
/// How long a request waits for the connection or the login. It also paces callers that retry at once.
constexpr double kPatienceSeconds = 2;
constexpr int kUnauthorized = 401;

BackendReply Failure(const QString& code, const QString& message)
{
    return {Json::Object({{"error", Json::Object({{"code", code}, {"message", message}})}})};
}

BackendReply ReplyOf(const HttpClient::Response& response)
{
    if (response.status == 0)
        return Failure("Unreachable", response.error);
    BackendReply reply{response.AsJson()};
    // An HTTP error whose JSON carries the backend's own errors passes through as it is. A 502
    // with an HTML page becomes BadReply.
    if (!reply.body.IsObject() || (!response.error.isEmpty() && !reply.HasErrors()))
        return Failure("BadReply",
                       "The answer is not the backend's; status " + QString::number(response.status));
    return reply;
}

} // namespace

BackendSession::BackendSession(QUrl base)
    : _base(std::move(base)), _task(std::make_shared<Engine::Task>(Run()))
{
    Engine::FrameLoop::Instance().Run(_task);
}

BackendSession::~BackendSession()
{
    // The frame loop shares the task, so it must be stopped before the members that Run uses are
    // gone.
    _task->Stop();
}

QUrl BackendSession::Address(const QString& route, const QString& name) const
{
    return HttpClient::Address(_base, route, name);
}

void BackendSession::Send(Request request)
{
    _waiting.push_back({std::move(request), RealNow() + kPatienceSeconds});
    SendWaiting();
}

void BackendSession::SetConnecting(bool connecting)
{
    _connecting = connecting;
    // Connecting only lets Run ping again. Disconnecting takes effect at once but keeps the token.
    if (!connecting)
        SetAvailable(false);
}

Engine::Routine BackendSession::Run()
{
    for (;;) {
        // Waiting first matters during construction: _http is declared after _task and does not
        // exist yet.
        co_await Engine::NextFrame();
        if (_connecting && !_pinging && RealNow() >= _nextPing)
            Ping();
        SendWaiting();
        // The queue is emptied before the calls, because a callback may queue more. Those wait for
        // the next frame.
        for (const std::function<void()>& deliver : std::exchange(_forNextFrame, {}))
            deliver();
    }
}

void BackendSession::Ping()
{
    _pinging = true;
    _http.Get(Address("/ping"), [this](const HttpClient::Response& response) {
        _pinging = false;
        // A ping answered after a disconnect must not bring the session back up.
        SetAvailable(_connecting && !ReplyOf(response).HasErrors());
    });
}

void BackendSession::SetAvailable(bool state)
{
    // Counted from the answer, not from the ping: an answer at 30 s sets the next ping at 40 s
    // when up, at 31 s when down.
    _nextPing = RealNow() + (state ? kPingSecondsWhileUp : kPingSecondsWhileDown);
    const bool changed = std::exchange(_available, state) != state;
    // Before the first result _available is empty, so even a first failure counts as a change.
    // Without a login, every good ping announces availability again.
    if (changed || (state && !IsAuthenticated()))
        _forNextFrame.emplace_back([this, state] { emit available(state); });
    if (changed && state && IsAuthenticated())
        _forNextFrame.emplace_back([this] { emit authenticated(_playerId); });
}

bool BackendSession::MaySend(Kind kind) const
{
    return IsAvailable() && (kind == Kind::Login || IsAuthenticated());
}

void BackendSession::SendWaiting()
{
    _waiting.remove_if([this](const Waiting& waiting) {
        const Kind kind = waiting.request.kind;
        if (!MaySend(kind)) {
            // Patience is checked only while the request may not be sent. One queued at 5 s with
            // no session is given up at 7 s, but one held back by the account slot keeps waiting.
            const bool late = RealNow() >= waiting.giveUpAt;
            if (late)
                Answer(waiting.request, Failure("Timeout", "There is no session with the backend"));
            return late;
        }
        // Claims the slot and learns whether it was taken in one step. Logins share it with
        // account requests.
        if (kind != Kind::Content && std::exchange(_accountBusy, true))
            return false;
        Transmit(waiting);
        return true;
    });
}

void BackendSession::Transmit(const Waiting& waiting)
{
    // The request is copied because its list entry is erased right after. The token is kept so
    // that Receive can tell which login was refused.
    const auto receive = [this, waiting, token = _token](const HttpClient::Response& response) {
        Receive(waiting, token, response);
        SendWaiting();
    };
    if (waiting.request.body.IsNull())
        _http.Get(waiting.request.url, receive, _token);
    else
        _http.Post(waiting.request.url, waiting.request.body, receive, _token);
}

void BackendSession::Receive(Waiting waiting, const QString& tokenSent, const HttpClient::Response& response)
{
    const Kind kind = waiting.request.kind;
    if (kind != Kind::Content)
        _accountBusy = false;
    if (response.status == 0)
        SetAvailable(false);

    if (response.status == kUnauthorized) {
        // A late refusal of an older token must not throw away a newer login.
        if (_token == tokenSent && IsAuthenticated()) {
            _token.clear();
            // The state stays the same, but with the token gone an available backend is announced
            // again, giving listeners their cue to log in.
            SetAvailable(IsAvailable());
        }
        // The backend has done nothing, so the request may go again after the new login.
        if (kind != Kind::Login && !std::exchange(waiting.wasUnauthorized, true)) {
            waiting.giveUpAt = RealNow() + kPatienceSeconds;
            // Goes to the front to stay ahead of account requests made later. A second 401 goes to
            // the handler.
            _waiting.push_front(std::move(waiting));
            return;
        }
    }

    const BackendReply reply = ReplyOf(response);
    // Queued before the authenticated signal, so the login's handler runs first.
    Answer(waiting.request, reply);
    if (kind == Kind::Login && !reply.HasErrors()) {
        _token = reply.body["authToken"].ToString().value_or(QString());
        _playerId = reply.body["userId"].ToString().value_or(QString());
        _forNextFrame.emplace_back([this] { emit authenticated(_playerId); });
    }
}

void BackendSession::Answer(const Request& request, const BackendReply& reply)
{
    if (request.handler)
        _forNextFrame.emplace_back([handler = request.handler, reply] { handler(reply); });
}

} // namespace Platform
