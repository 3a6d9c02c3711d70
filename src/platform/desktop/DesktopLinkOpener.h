#pragma once

#include "platform/ILinkOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <functional>

namespace Platform {

/// Hands an address to the desktop's opener. When nothing opens it, `showUnopened` gets a sentence that says
/// what could not be opened, never the address itself: a player cannot use a raw address, and a mail link
/// would fill the screen.
class DesktopLinkOpener : public ILinkOpener
{
public:
    explicit DesktopLinkOpener(std::function<void(const char* sentence)> showUnopened)
        : _showUnopened(std::move(showUnopened))
    {
    }

    void Open(const QString& address) override
    {
        if (!TryOpen(address))
            _showUnopened(Unopened(QUrl(address)));
    }

    bool TryOpen(const QString& address) override { return QDesktopServices::openUrl(QUrl(address)); }

    /// Under the translation context "Terms".
    static const char* Unopened(const QUrl& url)
    {
        const QString scheme = url.scheme();
        if (scheme == QLatin1String("mailto"))
            return QT_TRANSLATE_NOOP("Terms", "No mail app could open the mail");
        if (scheme == QLatin1String("market") || scheme == QLatin1String("itms-apps"))
            return QT_TRANSLATE_NOOP("Terms", "The store page could not be opened");
        if (url.isLocalFile())
            return QFileInfo(url.toLocalFile()).isDir()
                       ? QT_TRANSLATE_NOOP("Terms", "The folder could not be opened")
                       : QT_TRANSLATE_NOOP("Terms", "The file could not be opened");
        return QT_TRANSLATE_NOOP("Terms", "The web page could not be opened");
    }

private:
    std::function<void(const char*)> _showUnopened;
};

} // namespace Platform
