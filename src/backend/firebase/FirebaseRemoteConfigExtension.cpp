#include "backend/firebase/FirebaseRemoteConfigExtension.h"

#include "backend/boot/GLOBAL.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/time/MainThread.h"
#include "platform/IRemoteConfig.h"
#include "platform/Services.h"

using Platform::IRemoteConfig;
using Platform::TaskEnd;

namespace Assets::Scripts::Firebase {
namespace {

IRemoteConfig& Service()
{
    return Platform::Get<IRemoteConfig>();
}

} // namespace

void FirebaseRemoteConfigExtension::init()
{
    Service().SetDefaults({{"test_key", "test value"}});
    GLOBAL::Log("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void FirebaseRemoteConfigExtension::FetchDataAsync()
{
    GLOBAL::Log("Fetching data...");
    Service().Fetch(Engine::OnMainThread(FetchComplete));
}

void FirebaseRemoteConfigExtension::FetchComplete(TaskEnd end)
{
    GLOBAL::Log(end == TaskEnd::Canceled  ? "Fetch canceled."
                : end == TaskEnd::Faulted ? "Fetch encountered an error."
                                          : "Fetch completed successfully!");

    const IRemoteConfig::FetchInfo info = Service().LastFetch();
    switch (info.status) {
    case IRemoteConfig::FetchStatus::Success:
        Service().ActivateFetched();
        GLOBAL::Log(Engine::Format("Remote data loaded and ready (last fetch time {0}).",
                                   info.fetchTime.toString(Qt::ISODate)));
        break;
    case IRemoteConfig::FetchStatus::Failure:
        if (info.failureReason == IRemoteConfig::FailureReason::Throttled)
            GLOBAL::Log("Fetch throttled until " + info.throttledEndTime.toString(Qt::ISODate));
        else if (info.failureReason == IRemoteConfig::FailureReason::Error)
            GLOBAL::Log("Fetch failed for unknown reason");
        break;
    case IRemoteConfig::FetchStatus::Pending:
        GLOBAL::Log("Latest Fetch call still pending.");
        break;
    }
    fetched = true;
}

QString FirebaseRemoteConfigExtension::GetValue(const QString& key)
{
    return fetched ? Service().GetValue(key) : QString();
}

QStringList FirebaseRemoteConfigExtension::GetValuesByPrefix(const QString& keyPrefix)
{
    return fetched ? Service().KeysByPrefix(keyPrefix) : QStringList();
}

std::optional<bool> FirebaseRemoteConfigExtension::GetSwitch(const QString& key, const QString& preferenceKey)
{
    if (Engine::Preferences::Has(preferenceKey))
        return Engine::Preferences::GetInt(preferenceKey) == 1;
    const QString value = GetValue(key);
    if (value.isEmpty())
        return std::nullopt;
    return value.contains("ON", Qt::CaseInsensitive);
}

} // namespace Assets::Scripts::Firebase
