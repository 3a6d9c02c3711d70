#pragma once

#include "platform/IDynamicLinks.h"
#include "platform/desktop/backend/HttpClient.h"

namespace Platform {

/// Short links kept by the backend at an address. The only link ever opened is that of the command line.
class DesktopDynamicLinks : public IDynamicLinks
{
public:
    DesktopDynamicLinks(QUrl backend, QString openedLink)
        : _backend(std::move(backend)), _openedLink(std::move(openedLink))
    {
    }

    void GetShortLink(const LinkComponents& components,
                      std::function<void(const ShortLinkResult&)> done) override;
    void Listen(std::function<void(const QString&)> onLink) override;

private:
    QUrl _backend;
    QString _openedLink;
    HttpClient _http;
};

} // namespace Platform
