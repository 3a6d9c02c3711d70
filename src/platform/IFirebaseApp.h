#pragma once

#include <QObject>

#include <functional>

namespace Platform {

/// What analytics, remote configuration, messaging and links all need from the device.
class IFirebaseApp
{
    Q_GADGET

public:
    enum class DependencyStatus { Available = 0, UnavailableUpdating = 6, UnavailableOther = 7 };
    Q_ENUM(DependencyStatus)

    virtual ~IFirebaseApp() = default;

    /// Answers on any thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

} // namespace Platform
