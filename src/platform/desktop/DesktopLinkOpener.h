#pragma once

#include "platform/ILinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

#include <functional>

namespace Platform {

/// Hands an address to the desktop's opener, and to `showAddress` when nothing opens it. A mail link shows
/// only its recipient: its subject and body are escaped and would fill the screen.
class DesktopLinkOpener : public ILinkOpener
{
public:
    explicit DesktopLinkOpener(std::function<void(const QString&)> showAddress)
        : _showAddress(std::move(showAddress))
    {
    }

    void Open(const QString& address) override
    {
        const QUrl url(address);
        if (!QDesktopServices::openUrl(url))
            _showAddress(url.scheme() == QLatin1String("mailto") ? url.path() : address);
    }

private:
    std::function<void(const QString&)> _showAddress;
};

} // namespace Platform
