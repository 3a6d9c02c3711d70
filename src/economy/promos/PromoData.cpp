/*
 * Logs unreadable promotion metadata and sorts the list, leaving promotions of equal priority in
 * their given order.
 */
#include "economy/promos/PromoData.h"

#include "backend/boot/GLOBAL.h"

#include <algorithm>

void PromoData::LogBadMeta() const
{
    GLOBAL::Log("The meta of the promotion " + Id + " cannot be read: " + jsonString, LogType::Error);
}

void PromoList::SortByPriority()
{
    std::ranges::stable_sort(promos, std::greater(), &PromoData::Priority);
}
