/*
 * Keeps the promotions' counters in a map and writes a record to its file whenever it changes.
 * Load must come first for an id, since CountShow and CountUse both go through Change, which
 * refuses an unknown one.
 */
#include "economy/promos/PromoCounters.h"

#include "game/records/WorkFileWork.h"

namespace {
// The store refuses an id that is no plain file name; such a promotion is counted for the run only.
const char* const kFolder = "Promos";
} // namespace

const PromoMeta& PromoCounters::Load(const QString& id)
{
    const auto [entry, isNew] = _promoMetas.try_emplace(id);
    if (isNew) {
        entry->second = WorkFileWork::LoadFile<PromoMeta>(kFolder, id).value_or(PromoMeta());
        // Set after loading, because the loaded or fresh record replaces the whole entry.
        entry->second.Id = id;
    }
    return entry->second;
}

const PromoMeta* PromoCounters::Find(const QString& id) const
{
    const auto entry = _promoMetas.find(id);
    return entry == _promoMetas.end() ? nullptr : &entry->second;
}

bool PromoCounters::CountShow(const QString& id)
{
    return Change(id, [](PromoMeta& meta) {
        meta.SetLastShown(Engine::Time::UtcNow());
        // Only the first show sets this, so later shows cannot extend a timed promotion. Shows at
        // 12:00 and 15:00 leave `firstShown` at 12:00.
        if (meta.firstShown == 0)
            meta.SetFirstShown(meta.LastShown());
        ++meta.ShownDuringSesion;
    });
}

bool PromoCounters::CountUse(const QString& id)
{
    return Change(id, [](PromoMeta& meta) {
        meta.IsUsed = true;
        ++meta.UsedTimes;
    });
}

bool PromoCounters::Change(const QString& id, void (*change)(PromoMeta&))
{
    const auto entry = _promoMetas.find(id);
    if (entry == _promoMetas.end())
        return false;
    change(entry->second);
    WorkFileWork::WriteFile(entry->second, kFolder, id);
    return true;
}
