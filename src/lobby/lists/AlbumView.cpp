/*
 * Adds to the shared summary what only a card in a list shows: the new and hot icons, the count of
 * pictures open to ads, and a discount's countdown. SetAlbum decides whether there is a countdown,
 * and Timer then renews its text until the end time passes. Activation shows the album again, as
 * does a change of language.
 */
#include "lobby/lists/AlbumView.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/config/GeneralGameConfig.h"
#include "engine/core/Format.h"
#include "engine/time/Time.h"
#include "framework/settings/Localization.h"
#include "lobby/library/MenuController.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace Tessaly::Stitch::UI {

void AlbumView::SetAlbum(const Album& album)
{
    // Must come first: IsBought and TimeForAvailable below depend on the album it stores.
    Summarise(album);

    const MenuController* controller = MenuController::instance;
    const bool offersAds = !IsBought() && controller && GeneralGameConfig::Instance().Value().PatternsForAds;
    const int free = offersAds ? controller->GetFreePatternsCount(album.Id) : 0;
    _partialOwnedText =
        free > 0 ? Engine::Format(QCoreApplication::translate("Terms", "{0} Pics"), free) : "";
    // Set before the two icon calls, whose changed() also announces the sale icon and the text
    // above.
    _hasTimer = album.HasDiscount && album.HasEndDiscount && TimeForAvailable() > 0;
    ActiveNewIcon(album.New && free <= 0);
    ActiveHotIcon(album.Hot && free <= 0);
    // Fills an empty label at once instead of leaving it blank until the clock's next call.
    Timer();
}

void AlbumView::OnAlbumClick()
{
    if (!_currentAlbum || !MenuController::instance)
        return;
    AnalyticsManager::OnAlbumClicked(_currentAlbum->Name);
    MenuController::instance->OpenAlbum(Album(*_currentAlbum));
}

void AlbumView::Timer()
{
    if (!_hasTimer)
        return;
    if (TimeForAvailable() < 0) {
        // Cleared before UpdatePrice, whose changed() makes the sale icon read this flag again.
        _hasTimer = false;
        UpdatePrice();
        return;
    }
    // A label below the fold or on a page beside the one in view would have the window drawn again each
    // second for a change that nobody sees; it catches up at its first second back on screen.
    if (!_timerText.isEmpty() && !TimerOnScreen())
        return;
    // Hours are not split into days: 90,061,000 ms shows as 25h 1m 1s.
    const std::chrono::hh_mm_ss left{std::chrono::milliseconds(TimeForAvailable())};
    _timerText = Engine::Format(QCoreApplication::translate("Terms", "{0}h {1}m {2}s"), left.hours().count(),
                                left.minutes().count(), left.seconds().count());
    emit timerTextChanged();
}

bool AlbumView::TimerOnScreen() const
{
    // Without a label the card's own area is tested. An item scrolled out of view can still count
    // as visible, hence the comparison with the window's rectangle.
    const QQuickItem* label = _timerLabel ? _timerLabel.get() : this;
    return window() && label->isVisible() &&
           label->mapRectToScene(label->boundingRect()).intersects(QRectF({}, window()->size()));
}

qint64 AlbumView::TimeForAvailable() const
{
    if (!_currentAlbum)
        return 0;
    // The end time is in seconds since the epoch; the result turns negative once it has passed.
    return Engine::Time::UtcNow().msecsTo(
        QDateTime::fromSecsSinceEpoch(_currentAlbum->discountEndTime, Qt::UTC));
}

void AlbumView::ActiveNewIcon(bool active)
{
    _newIcon = active;
    emit changed();
}

void AlbumView::ActiveHotIcon(bool active)
{
    _hotIcon = active;
    emit changed();
}

void AlbumView::OnActivated()
{
    AlbumSummary::OnActivated();
    const auto refresh = [this] {
        if (_currentAlbum)
            UpdateAlbum(_currentAlbum->Id);
    };
    if (const Localization* localization = Localization::instance)
        ConnectWhileActive(localization, &Localization::languageChanged, refresh);
    // Updates are heard only while active, so this catches up with those missed before.
    refresh();
}

} // namespace Tessaly::Stitch::UI
