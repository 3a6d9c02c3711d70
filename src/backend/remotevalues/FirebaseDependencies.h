#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/IFirebaseApp.h"

namespace Tessaly::FirebaseSDK {

/// Checks once, for the framework's Firebase components, whether the device has what the services need.
class FirebaseDependencies : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using DependencyStatus = Platform::IFirebaseApp::DependencyStatus;

    /// UnavailableUpdating until the check has answered.
    static DependencyStatus Status();
    static bool AreAvailable() { return Status() == DependencyStatus::Available; }

    /// Runs `action` now, or at the first of five further looks, a second apart, that finds the services
    /// available. After those it gives up.
    static void WhenAvailable(Engine::Behaviour& owner, const std::function<void()>& action);

protected:
    void OnFirstFrame() override;
};

} // namespace Tessaly::FirebaseSDK
