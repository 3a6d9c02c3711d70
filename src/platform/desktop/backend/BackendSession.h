#pragma once

#include "engine/core/Json.h"
#include "engine/time/Task.h"
#include "platform/IBackend.h"
#include "platform/desktop/backend/HttpClient.h"

#include <list>

namespace Platform {

/// Keeps the line to the backend: it pings to learn whether the backend is there, holds the login's token,
/// lets a request wait a little for both, and hands the answers over between frames.
class BackendSession : public QObject
{
    Q_OBJECT

public:
    enum class Kind {
        /// Needs no token and brings one.
        Login,
        /// Sent one at a time, so that an older wallet never overtakes a newer one.
        Account,
        Content,
    };

    struct Request
    {
        Kind kind;
        QUrl url;
        /// Null makes it a GET.
        Engine::Json body;
        IBackend::Handler handler;
    };

    explicit BackendSession(QUrl base);
    ~BackendSession() override;

    QUrl Address(const QString& route, const QString& name = {}) const;
    void Send(Request request);

    bool HasPinged() const { return _available.has_value(); }
    bool IsAvailable() const { return _available.value_or(false); }
    bool IsAuthenticated() const { return !_token.isEmpty(); }
    void SetConnecting(bool connecting);

signals:
    void available(bool state);
    void authenticated(const QString& playerId);

private:
    struct Waiting
    {
        Request request;
        double giveUpAt = 0;
        bool wasUnauthorized = false;
    };

    Engine::Routine Run();
    void Ping();
    void SetAvailable(bool state);
    bool MaySend(Kind kind) const;
    void SendWaiting();
    void Transmit(const Waiting& waiting);
    void Receive(Waiting waiting, const QString& tokenSent, const HttpClient::Response& response);
    void Answer(const Request& request, const BackendReply& reply);

    QUrl _base;
    bool _connecting = true;
    std::optional<bool> _available;
    bool _pinging = false;
    double _nextPing = 0;

    QString _token;
    QString _playerId;

    std::list<Waiting> _waiting;
    bool _accountBusy = false;
    std::vector<std::function<void()>> _forNextFrame;
    std::shared_ptr<Engine::Task> _task;
    HttpClient _http;
};

} // namespace Platform
