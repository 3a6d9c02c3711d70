#include "economy/promos/PromoData.h"

#include "engine/core/Console.h"

#include <algorithm>

void PromoData::LogBadMeta() const
{
    Engine::Console::Error("The meta of the promotion " + Id + " cannot be read: " + jsonString);
}

void PromoList::SortByPriority()
{
    std::ranges::stable_sort(promos, std::greater(), &PromoData::Priority);
}
