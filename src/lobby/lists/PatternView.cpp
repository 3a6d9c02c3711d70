/*
 * Binds a reusable tile to a pattern and turns its clicks into a callback. SetPattern is the
 * centre: it settles the pattern's state, works out the ownership marks, reloads the pictures if
 * they are stale and sets the difficulty and icons. For a completed pattern without cells it also
 * starts a routine that looks for them twice. MenuController's update signal leads back into
 * SetPattern while the tile is active.
 */
#include "lobby/lists/PatternView.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "backend/config/GeneralGameConfig.h"
#include "engine/core/Format.h"
#include "game/builder/PatternTexture.h"
#include "lobby/library/MenuController.h"
#include "lobby/lists/Bounce.h"

namespace Tessaly::Stitch::UI {
namespace {

/// When a tile looks for the cells of a completed pattern, in seconds after it is set.
constexpr double kFirstLook = 0.1;
constexpr double kSecondLook = 1;

bool IsOfferedForAd(int patternId)
{
    const MenuController* controller = MenuController::instance;
    if (!controller || !GeneralGameConfig::Instance().Value().PatternsForAds)
        return false;
    const Album* album = controller->GetAlbumById(controller->GetAlbumIdByPatternId(patternId));
    if (!album)
        return false;
    // The ad counts run parallel to the pattern ids and may be fewer. With ids 7, 8, 9 and counts
    // 0, 2, pattern 8 is offered, 7 has a zero and 9 has no count, so neither of those is.
    const auto index = std::ranges::find(album->PatternsId, patternId) - album->PatternsId.begin();
    return index < std::ssize(album->PatternsAvalibleForAds) && album->PatternsAvalibleForAds[index] > 0;
}

/// Marks a pattern that the player completed on another device. That is done once, and never to a pattern
/// opened here: one that they have cleared, or are stitching again, stays as it is.
void AdoptCompletion(PatternMeta& meta)
{
    // Without a reward on record nothing is marked, so the next SetPattern asks again.
    if (meta.ProgressChecked || !UserManager::Info().RewardForPatternGiven(meta.PatternId))
        return;
    meta.ProgressChecked = true;
    if (meta.PatternState == PatternStates::Clear && meta.LastModified == 0)
        meta.PatternState = PatternStates::Completed;
}

} // namespace

std::vector<double> PatternView::RatiosOf(const std::vector<PatternMetaPtr>& metas)
{
    std::vector<double> ratios;
    ratios.reserve(metas.size());
    for (const PatternMetaPtr& meta : metas)
        ratios.push_back(meta->Width > 0 ? static_cast<double>(meta->Height) / meta->Width : 1);
    return ratios;
}

void PatternView::SetPattern(const PatternMetaPtr& meta, ClickCallBack clickCallBack, int albumId,
                             bool fromAlbum)
{
    if (!meta)
        return;
    AdoptCompletion(*meta);
    // Compared before Meta and _shownState are overwritten, and after AdoptCompletion, which may
    // have changed the state.
    const bool stale = meta != Meta || meta->Updated || meta->PatternState != _shownState;
    Meta = meta;
    AlbumId = albumId;
    _shownState = meta->PatternState;
    if (clickCallBack)
        _clickCallBack = std::move(clickCallBack);

    const PlayerScriptData& player = UserManager::Info().scriptData;
    const bool ownsPattern = std::ranges::count(player.patternsOwned, meta->PatternId) > 0;
    const bool ownsAlbum = std::ranges::count(player.albumsOwned, albumId) > 0;
    // The album lookup stands last, so it runs only for a pattern that the player can't open
    // through ownership.
    _avalibleForAds = fromAlbum && !ownsAlbum && !ownsPattern && IsOfferedForAd(meta->PatternId);
    _ownedIcon = fromAlbum && !ownsAlbum && ownsPattern;

    ProgressPreviewSetup(stale);
    // This emits changed even when nothing was reloaded, which is what announces the marks set
    // above.
    SetDifficulty(meta->Width, meta->Height);
    ActiveInProgressIcon(IsInProgress());
    ActiveCompleteIcon(IsCompleted());

    // A routine left from the tile's former pattern would otherwise go on working on this one.
    _awaitingCells.Stop();
    if (IsCompleted() && MenuController::instance &&
        !MenuController::instance->GetPatternData(meta->PatternId))
        _awaitingCells = StartRoutine(AwaitCells());
}

void PatternView::UpdatePattern(int patternId)
{
    // Meta is passed back in, so only its Updated flag or a new state can cause a reload.
    if (patternId == PatternId())
        SetPattern(Meta, {}, kNoAlbum, false);
}

void PatternView::ProgressPreviewSetup(bool changed)
{
    if (changed)
        LoadPictures();
}

void PatternView::UpdateInSeconds()
{
    MenuController* controller = MenuController::instance;
    // The second look asks again if the cells are still missing. A late answer does no harm to a
    // reused tile, as the reload reads whatever Meta is current.
    if (Meta && controller && PatternTexture::Instance && !controller->GetPatternData(Meta->PatternId)) {
        PatternTexture::Instance->CreatePatternData(
            Meta, Engine::Guarded(this, [this](const PatternDataPtr&) { ProgressPreviewSetup(true); }),
            nullptr, true);
    }
    ProgressPreviewSetup(true);
}

void PatternView::SetDifficulty(int width, int height)
{
    // Widened before multiplying, since 50000 by 50000 overflows an int.
    const qint64 area = static_cast<qint64>(width) * height;
    _difficulty = nullptr;
    for (DifficultyType* type : std::as_const(_difficultyTypes)) {
        // Picks the smallest limit above the area, whatever the order of the types. With limits
        // 2500 and 10000, an area of 2500 takes the second; an area beyond every limit leaves no
        // difficulty and an empty reward text.
        if (area < type->MaxArea && (!_difficulty || type->MaxArea <= _difficulty->MaxArea))
            _difficulty = type;
    }
    emit changed();
}

void PatternView::SetRatio()
{
    _previewRegion = {};
    if (Preview() && Meta->Hidden && Meta->Width > 0) {
        // A tile 100 wide, a picture of 200 by 200 and a pattern of 50 by 100 give a share of 0.5
        // and a region of 100 by 200. LoadPictures empties the region again.
        const double share = width() / Preview()->Width();
        _previewRegion.setSize(
            {qRound(width()), qRound(share * Preview()->Height() * Meta->Height / Meta->Width)});
    }
    emit changed();
}

void PatternView::ActiveNewIcon(bool active)
{
    if (std::exchange(_newIcon, active) != active)
        emit changed();
}

void PatternView::ActiveInProgressIcon(bool active)
{
    if (std::exchange(_inProgressIcon, active) != active)
        emit changed();
}

void PatternView::ActiveCompleteIcon(bool active)
{
    if (std::exchange(_completeIcon, active) != active)
        emit changed();
}

void PatternView::OnPointerClick()
{
    // A second click during the bounce is dropped, so the callback runs once.
    if (_bounce.IsRunning())
        return;
    _bounce = Bounce(*this, TransitionObject(), _animButtonScale, _animButtonDuration, [this] {
        if (_clickCallBack)
            _clickCallBack(this);
    });
}

void PatternView::OpenMenu()
{
    if (Meta && MenuController::instance)
        MenuController::instance->OpenPatternMenu(Meta, true);
}

void PatternView::OpenPattern()
{
    MenuController* controller = MenuController::instance;
    if (!Meta || !controller)
        return;
    AnalyticsManager::OnPatternClicked(PatternId(), controller->GetAlbumNameByPatternId(PatternId()));
    controller->OpenGame(PatternId(), {}, TransitionObject(), false);
}

QString PatternView::RewardText() const
{
    return _difficulty ? Engine::Format("+ {0}", _difficulty->RewardAmount) : QString();
}

void PatternView::OnActivated()
{
    if (const MenuController* controller = MenuController::instance)
        ConnectWhileActive(controller, &MenuController::OnPatternUpdated, &PatternView::UpdatePattern);
}

void PatternView::OnDeactivated()
{
    // By the end of its bounce the tile may stand for another pattern.
    _bounce.Stop();
    // A bounce stopped halfway leaves the panel shrunk.
    TransitionObject()->setScale(1);
}

Engine::Routine PatternView::AwaitCells()
{
    co_await Engine::Seconds(kFirstLook);
    UpdateInSeconds();
    co_await Engine::Seconds(kSecondLook - kFirstLook);
    UpdateInSeconds();
}

} // namespace Tessaly::Stitch::UI
