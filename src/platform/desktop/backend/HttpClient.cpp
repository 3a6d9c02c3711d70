/*
 * Sends GETs, JSON posts and form posts through one network manager. Each call builds its request
 * with the shared scheme check, time-out and token handling, then hands the reply to Await. When
 * the reply finishes, ResponseOf turns it into a status, body and error for the handler. Replies
 * delete themselves afterwards, so a handler gets copies and never the reply.
 */
#include "platform/desktop/backend/HttpClient.h"

#include "engine/time/PendingWork.h"

#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

namespace Platform {
namespace {

constexpr int kTimeoutMilliseconds = 10'000;

/// A proxy from the environment could not reach this machine's own backend.
class NoProxyForLoopback : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        if (query.peerHostName() == "localhost" || QHostAddress(query.peerHostName()).isLoopback())
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

QNetworkRequest Request(const QUrl& url, const QString& bearerToken)
{
    // An address may come from outside, and the manager would also read local files.
    QNetworkRequest request(url.scheme() == "http" || url.scheme() == "https" ? url : QUrl());
    // Counts time without any transfer, so a long download that keeps moving is not cut off.
    request.setTransferTimeout(kTimeoutMilliseconds);
    if (!bearerToken.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + bearerToken.toUtf8());
        // Keeps a redirect from carrying the token to another origin.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
    }
    return request;
}

QHttpPart FormPart(const QString& name, const QByteArray& bytes, const QString& fileName = {})
{
    // Encoding keeps quotes and line breaks from ending the header value early: a "b" becomes
    // a%20%22b%22.
    QByteArray disposition = "form-data; name=\"" + QUrl::toPercentEncoding(name) + '"';
    if (!fileName.isEmpty())
        disposition += "; filename=\"" + QUrl::toPercentEncoding(fileName) + '"';
    QHttpPart part;
    part.setRawHeader("Content-Disposition", disposition);
    part.setBody(bytes);
    return part;
}

HttpClient::Response ResponseOf(QNetworkReply& reply)
{
    HttpClient::Response response;
    if (reply.error() != QNetworkReply::NoError)
        response.error = reply.errorString();
    // The lower codes are those of the connection, which may also break after the status line.
    if (reply.error() == QNetworkReply::NoError || reply.error() >= QNetworkReply::ContentAccessDenied) {
        // A 404 is an error but keeps its status and body. A time-out gives status 0 and only an
        // error text.
        response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.body = reply.isOpen() ? reply.readAll() : QByteArray();
    }
    return response;
}

} // namespace

HttpClient::HttpClient()
{
    // The manager takes ownership of the factory.
    _network.setProxyFactory(new NoProxyForLoopback);
    _network.setAutoDeleteReplies(true);
}

QUrl HttpClient::Address(const QUrl& base, const QString& route, const QString& name)
{
    QByteArray address = base.toEncoded();
    // Routes begin with a slash, so a base ending in "/api/" and the route "/ping" join as
    // "/api/ping". A name "a/b" becomes "a%2Fb" and stays one segment.
    if (address.endsWith('/'))
        address.chop(1);
    return QUrl::fromEncoded(address + route.toUtf8() + QUrl::toPercentEncoding(name));
}

void HttpClient::Get(const QUrl& url, Handler handler, const QString& bearerToken)
{
    Await(_network.get(Request(url, bearerToken)), std::move(handler));
}

void HttpClient::Post(const QUrl& url, const Engine::Json& body, Handler handler, const QString& bearerToken)
{
    QNetworkRequest request = Request(url, bearerToken);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    Await(_network.post(request, body.Dump()), std::move(handler));
}

void HttpClient::PostForm(const QUrl& url, const WebForm& form, Handler handler)
{
    auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType, &_network);
    for (const auto& [name, value] : form.fields)
        parts->append(FormPart(name, value.toUtf8()));
    QHttpPart file = FormPart("file", form.bytes, form.fileName);
    file.setHeader(QNetworkRequest::ContentTypeHeader, form.contentType);
    parts->append(file);

    QNetworkReply* reply = _network.post(Request(url, {}), parts);
    // The upload reads from the parts until it ends, so they must live as long as the reply and
    // are deleted with it.
    parts->setParent(reply);
    Await(reply, std::move(handler));
}

void HttpClient::Await(QNetworkReply* reply, Handler handler)
{
    // The handler must not be empty. The pending-work object lives in the connection, so it is
    // held until the reply has been handled or the client is gone.
    QObject::connect(
        reply, &QNetworkReply::finished, &_receiver,
        [reply, handler = std::move(handler), pending = Engine::PendingWork()] {
            handler(ResponseOf(*reply));
        },
        Qt::SingleShotConnection);
}

} // namespace Platform
