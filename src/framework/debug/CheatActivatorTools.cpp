// The overlay's pattern tools.
#include "backend/client/GSServer.h"
#include "framework/debug/CheatActivator.h"
#include "game/builder/PatternTexture.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"

using Tessaly::Stitch::UI::MenuController;

namespace {

// A single test for null then covers a missing controller and a controller without a pattern
// alike.
PatternMetaPtr CurrentMeta(const MenuController* controller)
{
    return controller ? controller->CurrentMeta : nullptr;
}

/// Empty while the picture is not at hand.
QSize PictureSize(const PatternMetaPtr& meta)
{
    return PatternTexture::Instance ? PatternTexture::Instance->GetPreviewSize(*meta) : QSize();
}

} // namespace

MenuController* CheatActivator::Controller()
{
    return Engine::FindInParents<MenuController>(this);
}

void CheatActivator::SetWidth(const QString& text)
{
    SetSide(Qt::Horizontal, text);
}

void CheatActivator::SetHeight(const QString& text)
{
    SetSide(Qt::Vertical, text);
}

// Sets one side and derives the other from the picture. With a picture of 400 by 300, a width of
// 200 gives a height of 200 * 300 / 400 = 150; a height of 150 uses the transposed size and gives
// a width of 150 * 400 / 300 = 200. Without a picture the other side stays as it was.
void CheatActivator::SetSide(Qt::Orientation side, const QString& text)
{
    const PatternMetaPtr meta = CurrentMeta(Controller());
    const int cells = text.toInt();
    if (!meta || cells <= 0)
        return;
    const bool isWidth = side == Qt::Horizontal;
    (isWidth ? meta->Width : meta->Height) = cells;
    const QSize picture = isWidth ? PictureSize(meta) : PictureSize(meta).transposed();
    if (!picture.isEmpty()) {
        // The product is taken in 64 bits, as it can exceed an int. The division rounds down, so a
        // very flat picture could give 0, which the clamp raises to 1.
        const qint64 other = qint64{cells} * picture.height() / picture.width();
        (isWidth ? meta->Height : meta->Width) = static_cast<int>(std::clamp<qint64>(other, 1, INT_MAX));
    }
    meta->Updated = true;
}

void CheatActivator::SetColorsAmount(const QString& text)
{
    const PatternMetaPtr meta = CurrentMeta(Controller());
    if (!meta || text.toInt() <= 0)
        return;
    meta->ColorsAmount = text.toInt();
    meta->Updated = true;
}

void CheatActivator::Apply()
{
    MenuController* controller = Controller();
    const PatternMetaPtr meta = CurrentMeta(controller);
    if (!meta)
        return;
    controller->ClearPattern(meta->PatternId);
    controller->RemoveData(meta->PatternId);
    controller->OpenGame(meta->PatternId);
}

void CheatActivator::SendPatternData()
{
    const MenuController* controller = Controller();
    // The first test also rules out a null controller, so the second may dereference it.
    if (CurrentMeta(controller) && controller->CurrentPatternData)
        GSServer::SendPatternData(*controller->CurrentPatternData, controller->CurrentMeta->PatternId);
}

void CheatActivator::ClearCash()
{
    WorkFileWork::RemoveFolder("PatternsData/");
}

// Polled on each frame while the overlay is open, so that changes made to the pattern elsewhere
// show up as well; the signal goes out only when a figure differs.
void CheatActivator::ShowPattern()
{
    const PatternMetaPtr meta = CurrentMeta(Controller());
    const std::tuple figures =
        meta ? std::tuple(meta->Width, meta->Height, meta->ColorsAmount) : std::tuple(0, 0, 0);
    auto shown = std::tie(_patternWidth, _patternHeight, _colorsAmount);
    if (shown == figures)
        return;
    shown = figures;
    emit patternChanged();
}
