/*
 * Runs the shop window, its two section buttons and its analytics. The scroll position and the
 * buttons drive each other: CheckScrollPosition switches the buttons when the scroll crosses
 * Threshold, and a button that is switched on scrolls to its section. _changeState, true while the
 * boosters are current, keeps that loop from running on.
 */
#include "economy/shop/ShopView.h"

#include "analytics/events/AnalyticsManager.h"
#include "analytics/events/FirebaseAnalyticsExtension.h"
#include "backend/config/GeneralGameConfig.h"
#include "economy/promos/PromoManager.h"
#include "platform/IFacebookEvents.h"
#include "platform/Services.h"

#include <algorithm>

namespace {

constexpr double kBoostersDelay = 1.3;

double ScrollOf(const QQuickItem* flickable)
{
    return flickable ? flickable->property("contentY").toDouble() : 0;
}

/// How far the content can scroll.
double ScrollRoom(const QQuickItem* flickable)
{
    return std::max(0.0, flickable->property("contentHeight").toDouble() - flickable->height());
}

void SendToBoth(const QString& name)
{
    Assets::Scripts::Firebase::FirebaseAnalyticsExtension::SendEvent(name);
    Platform::Get<Platform::IFacebookEvents>().LogAppEvent(name);
}

} // namespace

void ShopView::OnActivated()
{
    _changeState = false;
    AnalyticsManager::OnOpenShop();
    // Read before the shop checks its own placement, so that OnDestroyed goes back to the one
    // before it.
    if (PromoManager::instance)
        _lastPlacemant = PromoManager::instance->LastPlacement();
    PromoManager::CheckPlacement(AdsLocations::Shop);
    StartAnim(true);
}

void ShopView::SetData(const CallObject& request)
{
    WindowView::SetData(request);
    // Each opening says where it goes, so that one visit for boosters does not move every later shop.
    if (request.data.toBool() && HasBoosters())
        CallLater(kBoostersDelay, [this] { ChangeScrollState(); });
}

bool ShopView::HasBoosters()
{
    return GeneralGameConfig::Instance().Value().ShowBoosterShop;
}

void ShopView::OnDestroyed()
{
    // The placement that was current before the shop comes back.
    if (!_lastPlacemant.isEmpty())
        PromoManager::CheckPlacement(_lastPlacemant);
}

void ShopView::StartAnim(bool open)
{
    _open = open;
    emit changed();
}

double ShopView::ContentY() const
{
    return ScrollOf(_scrollContent);
}

// The section's top within the content, which scrolling does not move, or the end of the scroll if
// that comes first. With the section at 900, content of 1400 and a view of 800, the scroll ends at
// 600; without the limit the boosters would never become current.
double ShopView::Threshold() const
{
    if (!_scrollContent || !_boostersTransform)
        return 0;
    const auto* content = _scrollContent->property("contentItem").value<QQuickItem*>();
    const double top = _boostersTransform->mapToItem(content, QPointF()).y();
    return std::min(top, ScrollRoom(_scrollContent));
}

void ShopView::ScrollTo(QQuickItem* target)
{
    if (!_scrollContent || !target)
        return;
    const auto* content = _scrollContent->property("contentItem").value<QQuickItem*>();
    const double top = target->mapToItem(content, QPointF()).y();
    _scrollContent->setProperty("contentY", std::clamp(top, 0.0, ScrollRoom(_scrollContent)));
}

void ShopView::SetCurrent(bool boosters)
{
    // Set before the buttons: Toggle(true) scrolls, and a CheckScrollPosition caused by that must
    // find the new state, or it would switch again.
    _changeState = boosters;
    if (_boosterToggleButton)
        _boosterToggleButton->Toggle(boosters);
    if (_coinsToggleButton)
        _coinsToggleButton->Toggle(!boosters);
    _coinsBooster = boosters ? 1 : 0;
    emit changed();
}

void ShopView::ChangeScrollState()
{
    if (!HasBoosters())
        return;
    // Coming from the coins this turns true ahead of the scroll below, so that CheckScrollPosition
    // has nothing left to switch once the boosters are reached.
    _changeState = !_changeState;
    if (_boosterToggleButton)
        _boosterToggleButton->Toggle(true);
    if (_coinsToggleButton)
        _coinsToggleButton->Toggle(false);
    _coinsBooster = 1;
    emit changed();
}

void ShopView::CheckScrollPosition()
{
    if (!_scrollContent || !_boostersTransform || !HasBoosters())
        return;
    // The Flickable keeps whole pixels of what it was told.
    const bool past = ContentY() >= Threshold() - 1;
    if (!_changeState && past)
        SetCurrent(true);
    else if (_changeState && !past)
        SetCurrent(false);
}

void ShopView::CloseShop()
{
    // A second press during the leaving animation must not check the closing placement again.
    if (IsLeaving())
        return;
    PromoManager::CheckPlacement(AdsLocations::CloseShop);
    StartAnim(false);
    Close();
}

bool ShopView::OnBackKey()
{
    // The key counts as handled even when the shop is already leaving and CloseShop does nothing.
    CloseShop();
    return true;
}

void ShopToggleButtonView::Toggle(bool on)
{
    // Switching off never scrolls, so of the two buttons only the one switched on moves the
    // content.
    if (on && _shopView)
        _shopView->ScrollTo(_target);
    _on = on;
    emit changed();
}

void ShopAnalytics::OnActivated()
{
    _openedBoostersShop = false;
    SendToBoth("fb_coins_shop_show");
}

void ShopAnalytics::OnFrame()
{
    // Stays set after scrolling back, until the next activation.
    if (!_openedBoostersShop && ScrollOf(_shopContent) > _boostersShopY)
        _openedBoostersShop = true;
}

void ShopAnalytics::OnDeactivated()
{
    SendToBoth("fb_coins_shop_chancel");
    if (_openedBoostersShop)
        SendToBoth("fb_coins_shop_chancel");
}
