#include "backend/remotevalues/FirebaseCloudMessagingManager.h"

#include "backend/remotevalues/FirebaseDependencies.h"
#include "engine/core/Console.h"
#include "platform/IMessaging.h"
#include "platform/Services.h"

using namespace Engine;

namespace Tessaly::FirebaseSDK {
namespace {

void OnTokenReceived(const QString& token)
{
    Console::Info("Received Registration Token: " + Console::Masked(token));
}

void OnMessageReceived(const Platform::PushMessage& message)
{
    Console::Info("Received a new message from: " + message.from);
}

} // namespace

void FirebaseCloudMessagingManager::OnFirstFrame()
{
    Console::Info("FirebaseCloudMessagingManager Start");
    Init();
}

void FirebaseCloudMessagingManager::Init()
{
    FirebaseDependencies::WhenAvailable(
        *this, [] { Platform::Get<Platform::IMessaging>().Register(OnTokenReceived, OnMessageReceived); });
}

} // namespace Tessaly::FirebaseSDK
