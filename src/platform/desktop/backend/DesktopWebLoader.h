/*
 * Forwards fetches and form posts to HttpClient and cuts each response down to its body and error,
 * so callers do not see the HTTP status.
 */
#pragma once

#include "platform/IWebLoader.h"
#include "platform/desktop/backend/HttpClient.h"

namespace Platform {

/// The web loader over Qt's HTTP client.
class DesktopWebLoader : public IWebLoader
{
public:
    void Fetch(const QString& address, Handler handler) override
    {
        _http.Get(QUrl(address), Answering(std::move(handler)));
    }

    void Post(const QString& address, const WebForm& form, Handler handler) override
    {
        _http.PostForm(QUrl(address), form, Answering(std::move(handler)));
    }

private:
    static HttpClient::Handler Answering(Handler handler)
    {
        // HttpClient calls its handler untested, so this wrapper is what allows a caller to pass
        // an empty one.
        return [handler = std::move(handler)](const HttpClient::Response& response) {
            if (handler)
                handler({response.body, response.error});
        };
    }

    HttpClient _http;
};

} // namespace Platform
