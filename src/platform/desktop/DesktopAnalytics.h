/*
 * Declares desktop implementations of three analytics interfaces, each over an AnalyticsFile of
 * its own. They share no state, so switching Firebase collection off leaves the other two
 * recording.
 */
#pragma once

#include "platform/IAppsFlyer.h"
#include "platform/IFacebookEvents.h"
#include "platform/IFirebaseAnalytics.h"
#include "platform/desktop/AnalyticsFile.h"

// The three analytics services on the desktop. Each writes what it is told to its own file, with
// credentials masked, and nothing leaves the machine.

namespace Platform {

class DesktopFirebaseAnalytics : public IFirebaseAnalytics
{
public:
    // Takes effect from the next call on; what is already in the file stays there.
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetUserId(const QString& id) override;
    void SetUserProperty(const QString& name, const QString& value) override;
    void SetSessionTimeout(std::chrono::milliseconds timeout) override;
    void LogEvent(const QString& name, const AnalyticsParameters& parameters) override;

private:
    void Collect(Engine::Json entry);

    AnalyticsFile _file{"firebase"};
    // Entries are recorded from the start, until SetCollectionEnabled(false) is called.
    bool _collecting = true;
};

class DesktopFacebookEvents : public IFacebookEvents
{
public:
    bool LogsAutomatically() const override { return false; }
    // Recorded like any other event, with no parameters and no value to sum.
    void ActivateApp() override { LogAppEvent("fb_mobile_activate_app", {}, {}); }
    void LogAppEvent(const QString& name, const AnalyticsParameters& parameters,
                     std::optional<double> valueToSum) override;

private:
    AnalyticsFile _file{"facebook"};
};

class DesktopAppsFlyer : public IAppsFlyer
{
public:
    void Start(const Setup& setup) override;
    void TrackRichEvent(const QString& name, const Values& values) override;

private:
    AnalyticsFile _file{"appsflyer"};
};

} // namespace Platform
