/*
 * Holds named whole-number balances in a vector parallel to the list of names, fills it from the
 * save at creation and gives it back as JSON. Changes go through SetBalanceValue, which stores the
 * number and announces it; the methods built on it add analytics and, for adding and removing,
 * their own signals. Init has to run before balances are used, since it sizes the vector to the
 * names.
 */
#include "economy/currency/CurrencyManager.h"

#include "analytics/hub/IAnalyticsManager.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "framework/saves/SaveManager.h"
#include "framework/services/ServiceLocator.h"

using namespace Engine;

namespace Tessaly::Currency {
namespace {

constexpr auto CURRENCY_VALUES = "currency_values";

// Callers calculate in 64 bits and cut the result to the range of int here: 2147483647 plus 1
// stays 2147483647 instead of overflowing.
int Saturated(qint64 balance)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<qint64>(balance, Limits::min(), Limits::max()));
}

Analytics::IAnalyticsManager* Hub()
{
    return ServiceLocator::Get<Analytics::IAnalyticsManager>();
}

} // namespace

Json CurrencyManager::Save() const
{
    // Only the numbers are written. If names A and B were saved as [5, 7] and then swapped in the
    // list, B would load the 5.
    return Json::Object({{CURRENCY_VALUES, _currencyValues}});
}

int CurrencyManager::GetBalance(const QString& currencyType) const
{
    return IsCurrencyTypeConfigured(currencyType) ? _currencyValues[GetCurrencyIndex(currencyType)] : -1;
}

void CurrencyManager::SetBalanceValue(const QString& currencyType, int value)
{
    Console::Info(Format("CurrencyManager: SetBalanceValue {0} = {1}", currencyType, value));
    if (!IsCurrencyTypeConfigured(currencyType))
        return;
    _currencyValues[GetCurrencyIndex(currencyType)] = value;
    emit BalanceChangedEvent(currencyType, value);
}

void CurrencyManager::SetCurrencyValue(const QString& currencyType, int value, const QString& reason,
                                       const QString& item_id, const QString& placement)
{
    if (!IsCurrencyTypeConfigured(currencyType))
        return;
    SetBalanceValue(currencyType, value);
    if (auto* hub = Hub())
        hub->ResourceAdd(currencyType, value, item_id, reason, placement);
}

void CurrencyManager::AddCurrency(const QString& currencyType, int value, const QString& reason,
                                  const QString& item_id, const QString& placement)
{
    // Checked here as well as in SetBalanceValue, whose silent return would otherwise be followed
    // by a signal and a report for a currency that doesn't exist.
    if (!IsCurrencyTypeConfigured(currencyType))
        return;
    SetBalanceValue(currencyType, Saturated(qint64{GetBalance(currencyType)} + value));
    // Sent after the balance is stored, so a listener that asks for the balance already gets the
    // new one.
    emit BallanceIncreasedEvent(currencyType, value);
    if (auto* hub = Hub())
        hub->ResourceAdd(currencyType, value, item_id, reason, placement);
}

bool CurrencyManager::RemoveCurrency(const QString& currencyType, int value, const QString& reason,
                                     const QString& item_id, const QString& placement)
{
    if (!IsCurrencyTypeConfigured(currencyType))
        return false;
    const qint64 balance = GetBalance(currencyType);
    // An exact match is enough: 5 taken from 5 leaves 0. A shortage changes no balance and sends
    // no analytics, only NotEnoughEvent.
    if (balance < value) {
        emit NotEnoughEvent(currencyType);
        return false;
    }
    SetBalanceValue(currencyType, Saturated(balance - value));
    emit BallanceDecreasedEvent(currencyType, value);
    if (auto* hub = Hub())
        hub->ResourceRemove(currencyType, value, item_id, reason, placement);
    return true;
}

// Of a name listed twice, the later place counts. An unknown name gives -1, which
// IsCurrencyTypeConfigured turns down.
int CurrencyManager::GetCurrencyIndex(const QString& currencyType) const
{
    return static_cast<int>(_currencyTypes.lastIndexOf(currencyType));
}

bool CurrencyManager::IsCurrencyTypeConfigured(int currencyIndex) const
{
    // An index of -1 passes the first test but fails the second, as value() returns an empty
    // string outside the list. The first test stops indexes that the balances don't reach, as
    // before Init.
    if (currencyIndex < std::ssize(_currencyValues) && !_currencyTypes.value(currencyIndex).isEmpty())
        return true;
    Console::Error(Format("CurrencyManager: no currency configured with key {0}", currencyIndex));
    return false;
}

bool CurrencyManager::IsCurrencyTypeConfigured(const QString& currencyType) const
{
    return IsCurrencyTypeConfigured(GetCurrencyIndex(currencyType));
}

void CurrencyManager::Init()
{
    Console::Info("CurrencyManager Init");
    Json entry;
    if (auto* saveManager = ServiceLocator::Get<Saves::SaveManager>()) {
        saveManager->Register(this);
        entry = saveManager->LoadSave(*this);
    }
    // An unreadable number is kept as 0 rather than skipped, since skipping it would move the
    // later balances to the wrong names.
    for (const Json& balance : entry[CURRENCY_VALUES].Items())
        _currencyValues.push_back(balance.ToInt().value_or(0));
    // Fits an older save to the present list: [5, 7] with three names becomes [5, 7, 0], and
    // numbers beyond the last name are dropped.
    _currencyValues.resize(_currencyTypes.size());
    Console::Info(entry.IsNull() ? "CurrencyManager currencyValues is not saved. recreating"
                                 : "CurrencyManager currencyValues loaded from save");
}

} // namespace Tessaly::Currency
