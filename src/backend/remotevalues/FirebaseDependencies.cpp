#include "backend/remotevalues/FirebaseDependencies.h"

#include "engine/time/MainThread.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

namespace Tessaly::FirebaseSDK {
namespace {

using DependencyStatus = FirebaseDependencies::DependencyStatus;

constexpr int kRetries = 5;
constexpr double kRetrySeconds = 1;

Engine::PerRun<DependencyStatus> status(DependencyStatus::UnavailableUpdating);

void TryRun(Engine::Behaviour& owner, const std::function<void()>& action, int retriesLeft)
{
    if (FirebaseDependencies::AreAvailable())
        action();
    else if (retriesLeft > 0)
        owner.CallLater(kRetrySeconds,
                        [&owner, action, retriesLeft] { TryRun(owner, action, retriesLeft - 1); });
}

} // namespace

DependencyStatus FirebaseDependencies::Status()
{
    return status;
}

void FirebaseDependencies::WhenAvailable(Engine::Behaviour& owner, const std::function<void()>& action)
{
    TryRun(owner, action, kRetries);
}

void FirebaseDependencies::OnFirstFrame()
{
    const auto store = [](DependencyStatus answer) { status = answer; };
    if (Platform::Get<Platform::IDevice>().IsAndroid())
        Platform::Get<Platform::IFirebaseApp>().CheckAndFixDependencies(Engine::OnMainThread(store));
    else
        store(DependencyStatus::Available);
}

} // namespace Tessaly::FirebaseSDK
