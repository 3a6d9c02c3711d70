/*
 * Rotates the lobby button through the promotions offered for one place. The list is fetched
 * shortly after activation, and the frame handler then counts a timer down and moves to the next
 * promotion. Each preview refetches the list, so an index chosen a moment ago may no longer fit
 * it.
 */
#include "economy/promos/button/PromoButtonsView.h"

#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "economy/promos/PromoManager.h"

namespace {
const char* const kPlace = "InLobbyPreview";
constexpr double kFirstUpdateSeconds = 1;
constexpr double kDefaultTurnSeconds = 10;
} // namespace

void PromoButtonsView::OnActivated()
{
    CallLater(kFirstUpdateSeconds, [this] { UpdatePromo(); });
}

void PromoButtonsView::UpdatePromo()
{
    _promosToShow = PromoManager::GetPromosForPlace(kPlace);
}

void PromoButtonsView::OnFrame()
{
    _timer -= Engine::Time::Delta();
    if (_timer > 0 || _promosToShow.empty())
        return;
    const double turn = GeneralGameConfig::Instance().Value().PromoBtnUpdateTime;
    _timer = turn > 0 ? turn : kDefaultTurnSeconds;
    // The index moves before the preview is shown, so with three promotions the order is 1, 2, 0.
    _currentPromo = (_currentPromo + 1) % _promosToShow.size();
    ShowPreview();
}

void PromoButtonsView::ShowPreview()
{
    UpdatePromo();
    if (_promosToShow.empty())
        return;
    Engine::Destroy(_old);
    // The second modulo covers a list that shrank in the refetch: index 2 with two promotions left
    // gives 0.
    _data = _promosToShow[_currentPromo % _promosToShow.size()];
    const auto again = Engine::Guarded(this, [this] { ShowPreview(); });
    _old = GSServer::GetAssetBundle("promo_btn", _data->PrefabNamePreview, again).Instantiate(_previewParent);
    emit changed();
}

void PromoButtonsView::OnPointerClick()
{
    if (!_data)
        return;
    // The preview may have outlasted its promotion, which must not be had a second time.
    if (std::ranges::count(PromoManager::GetPromosForPlace(kPlace), _data->Id, &PromoData::Id) > 0)
        PromoManager::ShowWindow(*_data, {});
    // Zero makes the next frame turn to the following promotion, without waiting out the interval.
    _timer = 0;
}
