#pragma once

#include "engine/core/Json.h"
#include "platform/IWebLoader.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace Platform {

/// HTTP with a time-out. Requests that are under way when the client goes are never answered.
class HttpClient
{
public:
    struct Response
    {
        /// 0 when no whole answer came.
        int status = 0;
        QByteArray body;
        /// Empty for a success.
        QString error;

        Engine::Json AsJson() const { return Engine::Json::Parse(body).value_or(Engine::Json()); }
    };
    using Handler = std::function<void(const Response&)>;

    HttpClient();

    /// The address of a route of the backend, with a name from outside as its last segment.
    static QUrl Address(const QUrl& base, const QString& route, const QString& name = {});

    void Get(const QUrl& url, Handler handler, const QString& bearerToken = {});
    void Post(const QUrl& url, const Engine::Json& body, Handler handler, const QString& bearerToken = {});
    void PostForm(const QUrl& url, const WebForm& form, Handler handler);

private:
    void Await(QNetworkReply* reply, Handler handler);

    QNetworkAccessManager _network;
    // Goes first, so that the replies which the manager aborts reach no handler.
    QObject _receiver;
};

} // namespace Platform
