/*
 * Exchanges long and short links with the backend over HTTP. Making a short link posts the long
 * one; opening one asks the backend for the long link behind its last path segment. Both answers
 * arrive later, through a callback.
 */
#include "platform/desktop/remote/DesktopDynamicLinks.h"

#include "engine/core/Console.h"
#include "engine/core/Record.h"

using Engine::Json;

namespace Platform {

void DesktopDynamicLinks::GetShortLink(const LinkComponents& components,
                                       std::function<void(const ShortLinkResult&)> done)
{
    const auto answer = [done = std::move(done)](const HttpClient::Response& response) {
        const Json reply = response.AsJson();
        // The presence of a short link decides success. Missing warnings do not spoil it and
        // become an empty list.
        if (const std::optional<QString> link = reply["shortLink"].ToString())
            done({.url = *link,
                  .warnings = Engine::FromJson<QStringList>(reply["warnings"]).value_or(QStringList())});
        else
            done({.end = TaskEnd::Faulted, .error = response.error});
    };
    _http.Post(HttpClient::Address(_backend, "/links"),
               Json::Object({{"link", components.link}, {"domainUriPrefix", components.domainUriPrefix}}),
               answer);
}

void DesktopDynamicLinks::Listen(std::function<void(const QString&)> onLink)
{
    // Taken out, so the link is delivered to the first listener and a later call finds nothing.
    const QString opened = std::exchange(_openedLink, {});
    if (opened.isEmpty())
        return;
    // Only a long link has a query.
    if (QUrl(opened).hasQuery()) {
        onLink(opened);
        return;
    }
    const auto answer = [opened, onLink = std::move(onLink)](const HttpClient::Response& response) {
        if (const std::optional<QString> link = response.AsJson()["link"].ToString())
            onLink(*link);
        else
            Engine::Console::Warning("The link " + opened + " cannot be opened: " + response.error);
    };
    // A short link whose path ends in /abc is looked up as /links/abc.
    _http.Get(HttpClient::Address(_backend, "/links/", QUrl(opened).fileName()), answer);
}

} // namespace Platform
