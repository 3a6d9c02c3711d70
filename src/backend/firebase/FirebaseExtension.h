#pragma once

#include "engine/core/PerRun.h"
#include "framework/services/Module.h"
#include "platform/IFirebaseApp.h"

namespace Assets::Scripts::Firebase {

/// Brings up analytics, remote configuration, push and links, once a run. The launch does not wait for it.
class FirebaseExtension : public Module
{
    Q_OBJECT
    QML_ELEMENT

public:
    using DependencyStatus = Platform::IFirebaseApp::DependencyStatus;

    inline static Engine::PerRun<DependencyStatus> dependencyStatus{DependencyStatus::UnavailableOther};
    inline static Engine::PerRun<bool> firebaseInitialized;

    void Init() override;

private:
    static void InitializeFirebase();
};

} // namespace Assets::Scripts::Firebase
