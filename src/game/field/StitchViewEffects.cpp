// What StitchView lets the player see and hear of each stitch.

#include "backend/config/GeneralGameConfig.h"
#include "engine/core/Console.h"
#include "framework/audio/AudioManager.h"
#include "framework/pools/ClassicObjectPool.h"
#include "game/field/DrawEffect.h"
#include "game/field/StitchView.h"
#include "game/rules/StitchController.h"

namespace Tessaly::Stitch::UI {

// Gives stitched and cleared cells their sound and animation. Both handlers end in
// ShowStitchEffect, which takes a DrawEffect from the pool for each coloured cell, lays it over
// the cell and lets its end action hand it back. One rightly coloured cell in the batch is enough
// for the stitch sound.
void StitchView::PixelDrawn(const PixelList& cells)
{
    // Mistakes and boosters have sounds of their own.
    const auto isRight = [this](const PixelData& cell) {
        return cell.ColorId == _controller->CurrentData->Pixels[cell.Id];
    };
    if (!_controller->IsBombing() && std::ranges::any_of(cells, isRight))
        AudioManager::PlayFx(SoundsTypes::Stitch);
    ShowStitchEffect(cells, true);
}

void StitchView::PixelCleared(const PixelList& cells)
{
    if (_controller->CurrentColorId() == kNoColor)
        AudioManager::PlayFx(SoundsTypes::Unstitch);
    ShowStitchEffect(cells, false);
}

void StitchView::ShowStitchEffect(const PixelList& cells, bool draw)
{
    // A batch larger than MaxAnimations gets no effects at all, rather than its first few.
    if (!GeneralGameConfig::Instance().Value().StitchAnimationEnabled || cells.size() > MaxAnimations ||
        !_showStitchEffect)
        return;
    for (const PixelData& cell : cells) {
        if (cell.ColorId == kNoColor)
            continue;
        QQuickItem* item = ClassicObjectPool::GetObject(_stitchEffectPath, _cellContainer);
        if (!item) {
            Engine::Console::Info("effectAbsent");
            return;
        }
        auto* effect = qobject_cast<DrawEffect*>(item);
        if (!effect) {
            Engine::Destroy(item);
            return;
        }
        const QPointF centre = _zoomAndMove->GetPositionByCell(cell.MapPosition.x(), cell.MapPosition.y());
        // Subtracting the effect's own centre puts its middle, not its top left corner, on the
        // cell.
        effect->setPosition(_cellContainer->mapFromItem(_zoomAndMove->Area(), centre) -
                            effect->boundingRect().center());
        // Container width over columns is one cell's width: 1000 / 50 = 20, so an effect 40 wide
        // is scaled by 0.5.
        effect->setScale(_cellContainer->width() / _controller->PatternSize().width() / effect->width());
        effect->SetColor(_controller->GetColorById(cell.ColorId).ToQColor());
        // The key is captured by value, so the effect returns under the path it was taken from.
        effect->SetEndAction(
            [effect, key = _stitchEffectPath] { ClassicObjectPool::PutObject(key, effect); });
        effect->StartAnimation(draw);
    }
}

} // namespace Tessaly::Stitch::UI
