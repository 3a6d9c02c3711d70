/*
 * Works out what an album's card and page have in common. Summarise stores a copy of the album and
 * fills the properties from it, the library's patterns and the player's data; UpdateAlbum runs the
 * whole of Show again when the library changes that album. Ads take another path: ReportAd notes
 * the album's id in a list shared by all summaries, and TakeAdReport reads and clears it.
 */
#include "lobby/lists/AlbumSummary.h"

#include "backend/account/UserManager.h"
#include "engine/core/Format.h"
#include "game/builder/PatternTexture.h"
#include "lobby/library/MenuController.h"

namespace Tessaly::Stitch::UI {
namespace {

/// The ads' bar is never quite empty.
constexpr double kShortestAdsBar = 0.1;

const PlayerScriptData& Player()
{
    return UserManager::Info().scriptData;
}

} // namespace

void AlbumSummary::UpdateAlbum(int albumId)
{
    if (!_currentAlbum || _currentAlbum->Id != albumId)
        return;
    const Album* latest =
        MenuController::instance ? MenuController::instance->GetAlbumById(albumId) : nullptr;
    // Passes a copy, since Summarise assigns to _currentAlbum, which the argument could otherwise
    // refer to. An album that the library no longer has is shown again as it was.
    Show(Album(latest ? *latest : *_currentAlbum));
}

void AlbumSummary::AdsWatched()
{
    if (!_currentAlbum)
        return;
    const int price = _currentAlbum->GetPriceWithOwnedPatterns(Player().patternsOwned);
    // The whole-number share of the price that one ad covers: a price of 100 over 3 ads gives 33.
    // An amount of 0 counts as 1, which avoids a division by zero.
    ReportAd(*_currentAlbum, price / std::max(1, _currentAlbum->AdsAmount));
}

void AlbumSummary::ReportAd(const Album& album, int cost)
{
    // The id is listed once however many ads are watched, but the account is told of each.
    if (std::ranges::count(*adsReported, album.Id) == 0)
        adsReported->push_back(album.Id);
    UserManager::AdForAlbumWatched(album.Id, album.Name, cost);
}

bool AlbumSummary::TakeAdReport(int albumId)
{
    return std::erase(*adsReported, albumId) > 0;
}

void AlbumSummary::SetAlbumName(const QString& name)
{
    _albumName = name;
    emit changed();
}

void AlbumSummary::SetPreviewImage(Engine::TexturePtr texture)
{
    // The old picture must outlive the bindings that still point at it.
    _cover.swap(texture);
    emit changed();
}

void AlbumSummary::SetPatternCount(int total, bool bought, int complete)
{
    _patternCount = total;
    _bought = bought;
    _completedCount = complete;
    emit changed();
}

void AlbumSummary::SetWatchVideo(bool state)
{
    // When this is false, the text and bar below keep their former values.
    _canBeWatchedOut = state && _currentAlbum;
    if (_canBeWatchedOut) {
        const auto part = std::ranges::find(Player().albumsParts, _currentAlbum->Id, &AlbumPart::_id);
        const int pieces = part == Player().albumsParts.end() ? 0 : part->pieces;
        const int needed = std::max(1, _currentAlbum->AdsAmount);
        _adAmountText = Engine::Format("{0}/{1}", pieces, needed);
        // With 2 of 5 pieces the bar is at 0.4; with none it is at 0.1, and with 7 of 5 it stops
        // at 1.
        _adsbar = std::clamp(static_cast<double>(pieces) / needed, kShortestAdsBar, 1.0);
    }
    emit changed();
}

std::vector<PatternMetaPtr> AlbumSummary::Summarise(const Album& album)
{
    // Comes first, because SetWatchVideo, IsForSale and UpdatePrice read it.
    _currentAlbum = album;
    std::vector<PatternMetaPtr> metas;
    if (const MenuController* controller = MenuController::instance)
        metas = controller->GetPatterns(album.Id);

    SetAlbumName(album.Name);
    SetPatternCount(
        static_cast<int>(album.PatternsId.size()), std::ranges::count(Player().albumsOwned, album.Id) > 0,
        static_cast<int>(std::ranges::count(metas, PatternStates::Completed, &PatternMeta::PatternState)));
    // Must follow SetPatternCount, which sets the _bought that IsForSale reads.
    SetWatchVideo(IsForSale() && album.AdsAvailable);
    UpdatePrice();

    const PatternMetaPtr first = metas.empty() ? nullptr : metas.front();
    // The first pattern gives the cover. If it is hidden and not yet completed, the picture is
    // null and coverHidden tells the view why.
    _coverHidden = first && first->Hidden && first->PatternState != PatternStates::Completed;
    const bool hasCover = first && !_coverHidden && PatternTexture::Instance;
    SetPreviewImage(hasCover ? PatternTexture::Instance->GetPreview(first, false) : nullptr);
    return metas;
}

void AlbumSummary::UpdatePrice()
{
    // Needs a current album. Without a discount both prices are equal; with one, an old price of
    // 500 and a NewPrice of 300 show as 300 and 500.
    _oldPrice = _currentAlbum->GetPriceWithOwnedPatterns(Player().patternsOwned);
    _discounted = _currentAlbum->DiscountAvailable();
    _price = _discounted ? _currentAlbum->NewPrice : _oldPrice;
    emit changed();
}

void AlbumSummary::OnActivated()
{
    if (const MenuController* controller = MenuController::instance)
        ConnectWhileActive(controller, &MenuController::OnAlbumUpdated, &AlbumSummary::UpdateAlbum);
}

} // namespace Tessaly::Stitch::UI
