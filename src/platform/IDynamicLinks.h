#pragma once

#include "platform/TaskEnd.h"

#include <QStringList>

#include <functional>

namespace Platform {

/// What a short link stands for. An empty text leaves its parameter unset.
struct LinkComponents
{
    struct Android
    {
        QString packageName;
        QString fallbackUrl;
    };
    struct Ios
    {
        QString bundleId;
        QString customScheme;
        QString appStoreId;
        QString fallbackUrl;
    };
    struct Preview
    {
        QString title;
        QString description;
        QString imageUrl;
    };

    QString link;
    QString domainUriPrefix;
    Android android;
    Ios ios;
    Preview preview;
};

struct ShortLinkResult
{
    TaskEnd end = TaskEnd::Completed;
    QString url = {};
    QStringList warnings = {};
    QString error = {};
};

/// Links that open the game. Callbacks come on any thread.
class IDynamicLinks
{
public:
    virtual ~IDynamicLinks() = default;

    /// The short link's path cannot be guessed.
    virtual void GetShortLink(const LinkComponents& components,
                              std::function<void(const ShortLinkResult&)> done) = 0;
    /// Reports the long address of each link that is opened, also of the one that started the app.
    virtual void Listen(std::function<void(const QString& link)> onLink) = 0;
};

} // namespace Platform
