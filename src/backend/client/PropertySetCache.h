#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

#include <QSet>

#include <functional>

namespace Platform {
struct BackendReply;
}

/// The backend's property sets, each asked for when it is first read, and who is waiting for them.
class PropertySetCache
{
public:
    /// Null while the set is not there; the first `onLoaded` given for the property is called when it is.
    Engine::Json Get(const QString& setName, const QString& propertyName, std::function<void()> onLoaded);
    bool IsLoading() const;
    /// Whether the set has arrived; a refused request leaves it absent.
    bool Has(const QString& setName) const { return !_sets.value(setName).IsNull(); }
    /// The set has been asked for and is not there yet.
    bool Awaits(const QString& setName) const;
    /// Also forgets who is waiting.
    void Clear();

private:
    void Store(const QString& setName, const Platform::BackendReply& reply);

    /// Null marks a request in flight.
    QHash<QString, Engine::Json> _sets;
    QHash<QString, Engine::OrderedMap<QString, std::function<void()>>> _onConfigLoaded;
    /// The properties that a loaded set was found to lack, which are reported once.
    QHash<QString, QSet<QString>> _missed;
};
