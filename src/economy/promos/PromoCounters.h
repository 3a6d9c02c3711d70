#pragma once

#include "economy/promos/PromoMeta.h"

#include <map>

/// The counters of the promotions: each is read once a run and written at each change.
class PromoCounters
{
public:
    /// From memory, else from its file, else a fresh record.
    const PromoMeta& Load(const QString& id);
    /// Null for a promotion that was not loaded in this run.
    const PromoMeta* Find(const QString& id) const;

    /// These count only for a promotion that was loaded, and answer whether they did.
    bool CountShow(const QString& id);
    bool CountUse(const QString& id);

private:
    bool Change(const QString& id, void (*change)(PromoMeta&));

    std::map<QString, PromoMeta> _promoMetas;
};
