#pragma once

#include "engine/core/PerRun.h"
#include "platform/TaskEnd.h"

#include <QStringList>

#include <optional>

namespace Assets::Scripts::Firebase {

/// The game's one reader of remote configuration, which is fetched once a run.
class FirebaseRemoteConfigExtension
{
public:
    /// The fetch has ended, well or not.
    inline static Engine::PerRun<bool> fetched;

    static void init();
    static void FetchDataAsync();

    /// Empty until the fetch has ended, and for a key that is not set.
    static QString GetValue(const QString& key);
    static QStringList GetValuesByPrefix(const QString& keyPrefix);
    /// An on/off setting: the player's preference when there is one, else the remote value, else nothing.
    static std::optional<bool> GetSwitch(const QString& key, const QString& preferenceKey);

private:
    static void FetchComplete(Platform::TaskEnd end);
};

} // namespace Assets::Scripts::Firebase
