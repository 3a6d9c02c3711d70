/*
 * Fills one lobby list with either album cards or pattern tiles. InitializeData picks the source
 * by content type and passes the result to ShowAlbums or ShowPatterns, each of which empties the
 * other kind. The cards then fetch their album by index through SetAlbumElement, while the placer
 * fills tiles through SetPatternElement. Activation and the library's signals all lead back to
 * InitializeData.
 */
#include "lobby/lists/CategoryView.h"

#include "lobby/library/MenuController.h"
#include "lobby/lists/AlbumView.h"
#include "lobby/lists/PatternView.h"

namespace Tessaly::Stitch::UI {

void CategoryView::InitializeData()
{
    const MenuController* controller = MenuController::instance;
    if (!controller)
        return;
    // The catalogue may have been replaced since the category was given.
    if (const auto* latest =
            _currentCategory ? controller->GetCategories().Find(_currentCategory->Id) : nullptr)
        _currentCategory = *latest;

    if (_contentType == MyAlbums)
        ShowAlbums(controller->GetAlbumsByAvailability(false, true));
    else if (_currentCategory && !_currentCategory->OneAlbum)
        ShowAlbums(controller->GetAlbums(_currentCategory->Id));
    else
        ShowPatterns(GetPatternMetas(_contentType));
}

void CategoryView::InitializeCategory(const ::Category& category)
{
    if (_contentType != Category)
        return;
    _currentCategory = category;
    // Sent here as well, since ShowAlbums stays silent when the new category has the same album
    // ids.
    emit scrollToTop();
    InitializeData();
}

void CategoryView::SetAlbumElement(QQuickItem* card, int indexInList) const
{
    auto* view = qobject_cast<AlbumView*>(card);
    // The index comes from the view, so one outside the current list is ignored.
    if (view && indexInList >= 0 && indexInList < AlbumCount())
        view->SetAlbum(_albums[indexInList]);
}

void CategoryView::OnPatternClick(PatternView* tile)
{
    tile->OpenPattern();
}

std::optional<CategoryView::Metas> CategoryView::GetPatternMetas(ContentType contentType) const
{
    // Not checked for null here; InitializeData calls this only when the controller exists.
    const MenuController* controller = MenuController::instance;
    switch (contentType) {
    case Category:
        if (!_currentCategory || _currentCategory->Albums.empty())
            return std::nullopt;
        return controller->GetPatterns(_currentCategory->Albums.front());
    case InProgress:
        return controller->GetPatternsByState(PatternStates::InProgress);
    case Completed:
        return controller->GetPatternsByState(PatternStates::Completed);
    default:
        return std::nullopt;
    }
}

std::vector<double> CategoryView::GetElementRatios(const Metas& metas) const
{
    return PatternView::RatiosOf(metas);
}

void CategoryView::SetPatternElement(int indexInList, QQuickItem* element)
{
    auto* tile = qobject_cast<PatternView*>(element);
    if (tile && indexInList >= 0 && indexInList < PatternCount())
        tile->SetPattern((*_patternsMeta)[indexInList], &OnPatternClick, PatternView::kNoAlbum, false);
}

void CategoryView::OnActivated()
{
    if (const MenuController* controller = MenuController::instance) {
        ConnectWhileActive(controller, &MenuController::OnAlbumsSetted, &CategoryView::InitializeData);
        ConnectWhileActive(controller, &MenuController::OnPatternsSetted, &CategoryView::InitializeData);
        ConnectWhileActive(controller, &MenuController::OnAlbumUpdated, &CategoryView::UpdateAlbum);
    }
    // Catches up with changes made while the list was inactive and not connected.
    InitializeData();
    emit scrollToTop();
}

void CategoryView::ShowAlbums(std::vector<Album> albums)
{
    ShowPatterns(std::nullopt);
    // Compared before the move below replaces the old list. Order counts: going from ids 1, 2, 3
    // to 1, 3, 2 scrolls to the top, while a mere change of price keeps the player's place.
    const bool sameIds = std::ranges::equal(albums, _albums, {}, &Album::Id, &Album::Id);
    // Under the same ids a price may have changed, or the metas behind the covers arrived.
    _albums = std::move(albums);
    emit albumsChanged();
    if (!sameIds)
        emit scrollToTop();
}

void CategoryView::ShowPatterns(std::optional<Metas> metas)
{
    // Only a real list of patterns clears the albums, even an empty one; nullopt comes from
    // ShowAlbums, which replaces them itself.
    if (metas && !std::exchange(_albums, {}).empty())
        emit albumsChanged();
    // Also spares a list that has only ever shown albums from needing a placer, as nullopt equals
    // nullopt here.
    if (metas == _patternsMeta)
        return;
    // Stored before the placer is called, because its callback looks the patterns up in this
    // member.
    _patternsMeta = std::move(metas);
    _singleAlbumplacer->SetElementsRatios(
        _patternsMeta ? GetElementRatios(*_patternsMeta) : std::vector<double>(),
        [this](int index, QQuickItem* tile) { SetPatternElement(index, tile); });
    emit patternsChanged();
}

} // namespace Tessaly::Stitch::UI
