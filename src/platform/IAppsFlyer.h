#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace Platform {

/// The attribution service, which relates installs to the revenue that they bring.
class IAppsFlyer
{
public:
    using Values = std::vector<std::pair<QString, QString>>;

    struct Setup
    {
        QString devKey;
        QString customerUserId;
        QString appId;
        /// The name of the scene object that receives the service's answers.
        QString callbackReceiver;
    };

    virtual ~IAppsFlyer() = default;

    virtual void Start(const Setup& setup) = 0;
    virtual void TrackRichEvent(const QString& name, const Values& values) = 0;
};

} // namespace Platform
