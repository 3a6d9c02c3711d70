/*
 * Serves properties out of sets that are requested from the backend on first use. A set is absent
 * from _sets until asked for, null while its request runs, and holds the reply's body afterwards.
 * Get moves it from absent to null, and Store either fills it and calls those waiting or removes
 * it.
 */
#include "backend/client/PropertySetCache.h"

#include "backend/client/BackendCalls.h"
#include "engine/core/Console.h"

using namespace Engine;

Json PropertySetCache::Get(const QString& setName, const QString& propertyName,
                           std::function<void()> onLoaded)
{
    if (const Json set = _sets.value(setName); !set.IsNull()) {
        if (!set.Has(propertyName) && !_missed[setName].contains(propertyName)) {
            _missed[setName].insert(propertyName);
            Console::Warning("GS GetProperty error : configset not ContainsKey " + propertyName);
        }
        return set[propertyName];
    }

    // One callback is kept per property, so later ones for the same property are dropped while the
    // first waits.
    if (onLoaded && !_onConfigLoaded[setName].Contains(propertyName))
        _onConfigLoaded[setName].Set(propertyName, std::move(onLoaded));
    if (!_sets.contains(setName)) {
        // The null goes in before the request, so a second Get sends no other and a reply that
        // comes at once is not overwritten.
        _sets.insert(setName, {});
        Backend().GetPropertySet(
            setName, [this, setName](const Platform::BackendReply& reply) { Store(setName, reply); });
        Console::Info("GS GetProperty : config not founded and will be loaded later" + setName);
    }
    return {};
}

bool PropertySetCache::IsLoading() const
{
    return std::ranges::any_of(_sets, &Json::IsNull);
}

bool PropertySetCache::Awaits(const QString& setName) const
{
    const auto set = _sets.constFind(setName);
    return set != _sets.cend() && set->IsNull();
}

void PropertySetCache::Clear()
{
    _sets.clear();
    _missed.clear();
    _onConfigLoaded.clear();
}

void PropertySetCache::Store(const QString& setName, const Platform::BackendReply& reply)
{
    if (reply.HasErrors()) {
        // Back to absent, so the next Get asks again; those waiting stay registered.
        _sets.remove(setName);
        Console::Error("Faild to get config " + reply.ErrorsText() + " : " + setName);
        return;
    }
    _sets.insert(setName, reply.body);
    if (!_onConfigLoaded.contains(setName)) {
        Console::Warning("Loaded config does not contain : " + setName);
        return;
    }
    // The list is taken out before the calls, so a callback may call Get again without changing
    // the list being walked.
    for (const auto& [propertyName, onLoaded] : _onConfigLoaded.take(setName))
        onLoaded();
    Console::Info("config was LOADED  : " + setName);
}
