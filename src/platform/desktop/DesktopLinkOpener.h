#pragma once

#include "platform/ILinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

#include <functional>

namespace Platform {

/// Hands an address to the desktop's opener, and to `showAddress` when nothing opens it.
class DesktopLinkOpener : public ILinkOpener
{
public:
    explicit DesktopLinkOpener(std::function<void(const QString&)> showAddress)
        : _showAddress(std::move(showAddress))
    {
    }

    void Open(const QString& address) override
    {
        if (!QDesktopServices::openUrl(QUrl(address)))
            _showAddress(address);
    }

private:
    std::function<void(const QString&)> _showAddress;
};

} // namespace Platform
