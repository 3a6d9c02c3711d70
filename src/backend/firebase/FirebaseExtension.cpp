#include "backend/firebase/FirebaseExtension.h"

#include "analytics/events/FirebaseAnalyticsExtension.h"
#include "backend/boot/GLOBAL.h"
#include "backend/firebase/FirebaseMessagingExtension.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "backend/links/DynamicLinkConfig.h"
#include "engine/core/Format.h"
#include "engine/time/MainThread.h"
#include "platform/IDynamicLinks.h"
#include "platform/Services.h"

#include <QMetaEnum>

namespace Assets::Scripts::Firebase {

void FirebaseExtension::Init()
{
    Module::Init();
    GLOBAL::Log("FireBase dependency check");
    if (firebaseInitialized)
        return;
    Platform::Get<Platform::IFirebaseApp>().CheckAndFixDependencies(
        Engine::OnMainThread([](DependencyStatus status) {
            dependencyStatus = status;
            if (status == DependencyStatus::Available) {
                InitializeFirebase();
                return;
            }
            const char* name = QMetaEnum::fromType<DependencyStatus>().valueToKey(static_cast<int>(status));
            GLOBAL::Log(Engine::Format("Could not resolve all Firebase dependencies: {0}", name));
        }));
}

void FirebaseExtension::InitializeFirebase()
{
    firebaseInitialized = true;
    FirebaseAnalyticsExtension::init();
    FirebaseRemoteConfigExtension::init();
    FirebaseMessagingExtension::init();
    Platform::Get<Platform::IDynamicLinks>().Listen(
        Engine::OnMainThread([](const QString& link) { DynamicLinkConfig::Instance().AddLink(link); }));
}

} // namespace Assets::Scripts::Firebase
