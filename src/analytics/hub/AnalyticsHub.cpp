/*
 * Selects the providers for the running platform, starts them and hands them their queued events.
 * OnCreated fills the list, Init connects the signals and makes the first attempt, and OnFrame
 * repeats the attempts on a timer and delivers from the queues. RegisterEvent can be called before
 * a provider is ready, as the event waits in that provider's own queue. Init ends by declaring the
 * hub complete whether or not the providers are.
 */
#include "analytics/hub/AnalyticsHub.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/time/Time.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

using namespace Engine;

namespace Tessaly::Analytics {
namespace {

void LogInitError(const AnalyticsSystem*, const QString& message)
{
    Console::Error("OnSystemInitErrorEvent: " + message);
}

} // namespace

void AnalyticsManager::Init()
{
    Console::Info("init");
    if (_isInitComplete) {
        Console::Error("Repeating static class Init!");
        return;
    }
    _isInitStarted = true;
    if (_analyticsSystems.empty())
        Console::Warning("NOT ENABLED");

    std::erase_if(_analyticsSystems,
                  [](const AnalyticsSystem* asystem) { return !asystem || asystem->IsInited; });
    for (AnalyticsSystem* asystem : _analyticsSystems) {
        // Connected before the attempt, so a provider that completes inside TryToInit is still
        // noticed.
        connect(asystem, &AnalyticsSystem::InitCompletedEvent, this,
                &AnalyticsManager::OnSystemInitCompleted);
        connect(asystem, &AnalyticsSystem::InitErrorEvent, this, LogInitError);
        TryToStart(asystem);
    }
    InitCompleted();
}

bool AnalyticsManager::IsTesterUser() const
{
    return App::IsDebugBuild();
}

void AnalyticsManager::LogDebug(const QString& newMessage) const
{
    if (IsTesterUser())
        Console::Info(newMessage);
}

void AnalyticsManager::OnSystemInitCompleted(AnalyticsSystem* asystem)
{
    LogDebug("OnSystemInitComleted");
    asystem->IsInited = true;
    ++_systemInitedCount;
    CheckInitCompleted();
    // A provider that signals completion again is not counted twice.
    disconnect(asystem, &AnalyticsSystem::InitCompletedEvent, this, nullptr);
}

void AnalyticsManager::OnSystemInitErrorEvent(AnalyticsSystem* asystem, const QString& message)
{
    LogInitError(asystem, message);
    ++_systemInitedCount;
    CheckInitCompleted();
}

void AnalyticsManager::RegisterEvent(AnalyticsSystem* asystem, const QString& eventKey,
                                     std::function<void()> action)
{
    // Mask entries are prefixes: "Level" drops "LevelStarted". Empty entries are skipped, because
    // every key starts with an empty text and all events would be dropped.
    const auto drops = [&eventKey](const QString& name) {
        return !name.isEmpty() && eventKey.startsWith(name);
    };
    if (asystem && std::ranges::none_of(asystem->EventsMask, drops))
        asystem->EventQueue.push(std::move(action));
}

void AnalyticsManager::OnCreated()
{
    const QString platform = Platform::Get<Platform::IDevice>().PlatformName();
    for (const PlatformConfig* config : std::as_const(_platformConfigs)) {
        if (config->Platform == platform)
            _analyticsSystems.assign(config->AnalyticsSystems.begin(), config->AnalyticsSystems.end());
    }
    if (_analyticsSystems.empty())
        Console::Warning("not any analytics system setuped for platform : " + platform);
}

void AnalyticsManager::OnFrame()
{
    if (!_isInitStarted)
        return;
    std::erase_if(_analyticsSystems, [](const AnalyticsSystem* asystem) { return !asystem; });

    _initTryTimer += Time::Delta();
    // The limit must be exceeded: with frames of 0.5 seconds, the sum of 3 does not trigger an
    // attempt, but 3.5 does.
    if (_initTryTimer > INIT_TRY_TIMER_TIME) {
        _initTryTimer = 0;
        for (AnalyticsSystem* asystem : _analyticsSystems)
            TryToStart(asystem);
    }
    for (AnalyticsSystem* asystem : _analyticsSystems)
        DeliverOne(asystem);
}

void AnalyticsManager::TryToStart(AnalyticsSystem* asystem)
{
    if (!asystem || asystem->IsInited)
        return;
    // Caught for each provider, so one that throws does not keep the rest from starting; the timer
    // tries it again.
    try {
        asystem->TryToInit();
    } catch (const std::exception& error) {
        LogInitError(asystem, error.what());
    }
}

void AnalyticsManager::DeliverOne(AnalyticsSystem* asystem)
{
    if (!asystem || !asystem->IsInited || asystem->EventQueue.empty())
        return;
    // Taken off the queue before it runs, so an event that throws is lost rather than repeated on
    // each frame.
    const std::function<void()> action = std::move(asystem->EventQueue.front());
    asystem->EventQueue.pop();
    try {
        action();
    } catch (const std::exception& error) {
        LogDebug("Exception");
        LogDebug(error.what());
    }
}

void AnalyticsManager::CheckInitCompleted()
{
    LogDebug("CheckInitCompleted");
    if (_systemInitedCount >= std::ssize(_analyticsSystems))
        InitCompleted();
}

void AnalyticsManager::InitCompleted()
{
    // Both Init and CheckInitCompleted lead here; the exchange lets the signal out only once.
    if (std::exchange(_isInitComplete, true))
        return;
    LogDebug("InitCompleted");
    emit initActions();
}

} // namespace Tessaly::Analytics
