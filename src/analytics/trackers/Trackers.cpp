/*
 * Collects facts about the app and sends them to the hub as custom events. The reporting trackers
 * wait for a trigger, such as the first frame, elapsed time, a scene change or a click, and then
 * go through Report, which drops the event when no hub is registered. The timer and session
 * trackers keep their progress in Preferences, so a milestone reported in one run is not repeated
 * in the next.
 */
#include "analytics/trackers/Trackers.h"

#include "analytics/hub/AnalyticsNames.h"
#include "analytics/hub/IAnalyticsManager.h"
#include "engine/core/Console.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "framework/services/ServiceLocator.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

using namespace Engine;

namespace Tessaly::Analytics {
namespace {

using enum AnalyticsEvents;

// These keys name stored progress; with a changed key the milestones would start over.
constexpr auto PREFS_KEY_LAUNCHTIME = "secondsFromFirstLaunch";
constexpr auto PREFS_KEY_TRACKEDMINUTES = "trackedMinutes";
constexpr auto PREFS_KEY_SESSIONS_COUNT = "sessionsCount";
constexpr double TRACK_TIME = 1.0;
constexpr double kSecondsPerMinute = 60;

void Report(const QString& eventKey, int value = 0, const EventParameters& parameters = {})
{
    if (auto* hub = ServiceLocator::Get<IAnalyticsManager>())
        hub->CustomEvent(eventKey, value, parameters);
}

// The point is both part of the key and the value: 5 with pl_lifetime_ gives pl_lifetime_5 and 5.
void ReportPoint(AnalyticsEvents prefix, int point)
{
    Report(NameOf(prefix) + QString::number(point), point);
}

void ReportContent(AnalyticsEvents event, const QString& contentId)
{
    EventParameters parameters;
    parameters.Set(NameOf(AnalyticsProperties::pr_content_id), contentId);
    Report(NameOf(event), 0, parameters);
}

} // namespace

void AnalyticsTimerTracker::OnFirstFrame()
{
    _trackedMinutes = Preferences::GetInt(PREFS_KEY_TRACKEDMINUTES);
    // Once the last point has been tracked the timer stays off for the whole run, and nothing more
    // is counted or stored.
    _timerEnabled =
        std::ranges::any_of(_trackMinutePoints, [this](int point) { return point > _trackedMinutes; });
    if (_timerEnabled)
        _timeFromFirstLaunch = Preferences::GetFloat(PREFS_KEY_LAUNCHTIME);
}

void AnalyticsTimerTracker::OnFrame()
{
    if (!_timerEnabled)
        return;
    _timeFromFirstLaunch += Time::RealDelta();
    _trackTimer += Time::RealDelta();
    if (_trackTimer > TRACK_TIME) {
        // Only the check interval restarts; the total time keeps its fractions.
        _trackTimer = 0;
        CheckMilestones();
    }
}

void AnalyticsTimerTracker::OnAppPaused(bool paused)
{
    // Between milestones the time is only in memory, and a pause is when it gets saved.
    if (paused && _timerEnabled)
        Store();
}

void AnalyticsTimerTracker::CheckMilestones()
{
    // Relies on ascending points, as a larger one reported first would rule out the smaller. At
    // 185 s with 1 tracked, 3 is reported (180 < 185) and 5 is not (300).
    for (const int point : std::as_const(_trackMinutePoints)) {
        if (_trackedMinutes < point && point * kSecondsPerMinute < _timeFromFirstLaunch) {
            ReportPoint(pl_lifetime_, point);
            _trackedMinutes = point;
            Store();
        }
    }
}

void AnalyticsTimerTracker::Store() const
{
    Preferences::SetInt(PREFS_KEY_TRACKEDMINUTES, _trackedMinutes);
    Preferences::SetFloat(PREFS_KEY_LAUNCHTIME, _timeFromFirstLaunch);
}

void SessionNumberTracker::OnFirstFrame()
{
    const int reported = Preferences::GetInt(PREFS_KEY_SESSIONS_COUNT);
    // With 2 stored, the default list gives 3; with 5 stored, nothing is left to report.
    const auto next =
        std::ranges::find_if(_trackSessionsPoints, [reported](int point) { return point > reported; });
    if (next == _trackSessionsPoints.end())
        return;
    ReportPoint(pl_session_start_, *next);
    Preferences::SetInt(PREFS_KEY_SESSIONS_COUNT, *next);
}

void PlatformTracker::OnFirstFrame()
{
    using enum AnalyticsPlatformsNames;
    const auto& device = Platform::Get<Platform::IDevice>();
    // The first match wins, so a web build on an Android device reports fb if both tests hold.
    Report(NameOf(pl_platform_) + NameOf(device.IsIos()       ? ios
                                         : device.IsWeb()     ? fb
                                         : device.IsAndroid() ? android
                                                              : unknown));
}

void SceneTracker::OnFirstFrame()
{
    // Passing this as context ends the connection when the tracker is destroyed.
    connect(&Scenes::Instance(), &Scenes::activeSceneChanged, this,
            [](const QString&, const QString& newName) { ReportContent(pl_scene_changed, newName); });
}

void ButtonClickTracker::OnButtonClick()
{
    ReportContent(pl_btn_click, _buttonNameKey.isEmpty() ? Button()->objectName() : _buttonNameKey);
}

void SoomlaAwaker::OnCreated()
{
    Console::Error("ADD SDK_SOOMLA to script defined symbols");
}

} // namespace Tessaly::Analytics
