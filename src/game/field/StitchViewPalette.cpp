// The palette of StitchView.

#include "backend/account/UserManager.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "game/field/StitchView.h"
#include "game/rules/StitchController.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr double kSettleSeconds = 0.2;

// Screen shapes, as height to width.
constexpr double kTallPhoneFrom = 2;
constexpr double kTabletFrom = 1.3;
constexpr double kTabletBelow = 1.7;

/// The cell of that colour that is still to be stitched and nearest to a position; failing that, the
/// position's own cell.
QPoint NearestUnfinished(const PatternData& data, const ProgressData& progress, int colorId, QPointF position)
{
    QPoint nearest(qFloor(position.x()), qFloor(position.y()));
    double shortest = std::numeric_limits<double>::max();
    for (int id = 0; id < std::ssize(data.Pixels); ++id) {
        if (data.Pixels[id] != colorId || progress.pixels[id] == colorId)
            continue;
        const QPoint cell = data.CellAt(id, colorId).MapPosition;
        const double distance = QPointF::dotProduct(cell - position, cell - position);
        if (distance < shortest) {
            shortest = distance;
            nearest = cell;
        }
    }
    return nearest;
}

QPoint MiddleOfEmptyCells(const PatternData& data, const ProgressData& progress)
{
    QRect bounds;
    for (int id = 0; id < std::ssize(data.Pixels); ++id) {
        if (data.Pixels[id] != kNoColor && progress.pixels[id] == kNoColor)
            bounds |= QRect(data.CellAt(id, kNoColor).MapPosition, QSize(1, 1));
    }
    return bounds.center();
}

} // namespace

StitchView::PaletteLayout StitchView::ChoosePaletteLayout() const
{
    const double shape = Engine::Stage::Instance().HeightToWidth();
    if (shape >= kTallPhoneFrom)
        return PaletteLayout::TallPhone;
    return shape >= kTabletFrom && shape < kTabletBelow ? PaletteLayout::Tablet : PaletteLayout::Phone;
}

void StitchView::CreatePalette(const std::vector<Engine::Color32>& palette)
{
    _selectedButton = nullptr;
    emit changed();
    // Deleted at once rather than at the end of the frame: the engine keeps, for the rest of the run, the
    // most bookkeeping that its bindings have ever needed at one time, and the old buttons and the new would
    // otherwise need it together.
    for (PaletteColor* button : std::exchange(_colors, {})) {
        Engine::Destroy(button);
        delete button;
    }

    const Engine::Template prefab = Engine::Template::Find(_colorPrefab);
    const int count = std::min(static_cast<int>(palette.size()), _numericalTexture->NumberCount());
    for (int colorId = 0; colorId < count; ++colorId) {
        auto* button = prefab.Instantiate<PaletteColor>(_palleteContainer);
        button->SetColor(colorId + 1, palette[colorId].ToQColor(),
                         [this, colorId] { _controller->SetCurrentColor(colorId); });
        _colors.append(button);
    }
    CallLater(kSettleSeconds, [this] { emit paletteSettled(); });
}

void StitchView::ColorChanged(int colorId)
{
    _selectedButton = ButtonOf(colorId);
    for (PaletteColor* button : std::as_const(_colors))
        button->Selected(button == _selectedButton);
    _cleaner->Selected(colorId == kNoColor);
    _numericalTexture->SetCurrentColor(colorId);
    emit changed();
    if (colorId == kNoColor)
        return;

    // The tutorial leaves one small patch and then holds the board still, so all of it has to be in view.
    if (StitchController::StartTutorialPattern &&
        _controller->CorrectPixels() < _controller->PixelsToDraw()) {
        const QPoint middle = MiddleOfEmptyCells(*_controller->CurrentData, *_controller->CurrentProgress);
        _zoomAndMove->MoveToCell(middle.x(), middle.y(), 0);
        return;
    }

    const QPointF screenCentre = QRectF({}, Engine::Stage::Instance().ScreenSize()).center();
    const QPoint cell =
        NearestUnfinished(*_controller->CurrentData, *_controller->CurrentProgress, colorId,
                          _zoomAndMove->GetRelativeTouch(_zoomAndMove->Area()->mapFromScene(screenCentre)));
    _zoomAndMove->MoveToCell(cell.x(), cell.y(), 0);
}

void StitchView::ColorDone(int colorId, bool done)
{
    if (PaletteColor* button = ButtonOf(colorId))
        button->ColorDone(done);
}

void StitchView::ColorSafe(int colorId, bool shielded)
{
    if (PaletteColor* button = ButtonOf(colorId))
        button->Protected(shielded, _sheldTransform);
}

void StitchView::SetSafeColors()
{
    const int patternId = _controller->CurrentMeta->PatternId;
    for (int colorId = 0; colorId < _colors.size(); ++colorId)
        _colors[colorId]->Protected(UserManager::Info().ColorProtected(patternId, colorId), nullptr);
}

} // namespace Tessaly::Stitch::UI
