/*
 * Turns requests such as "stitch this cell" into touches, wheel turns and button presses sent
 * through the GameDriver. Stitching selects the cell's colour in the palette, brings the cell into
 * reach and taps it, waiting for the board to rest in between. The game's state is read from the
 * single StitchController, so a game must have been started first.
 */
#include "support/BoardPlayer.h"

#include "engine/scene/Stage.h"
#include "framework/ui/ControlUtils.h"
#include "framework/windows/PopUpManager.h"

#include <gtest/gtest.h>

using Tessaly::Stitch::StitchController;
using Tessaly::UI::ZoomAndMove;

PatternDataPtr BoardPlayer::Stripes(QSize size, int colors, int stripe)
{
    std::vector<Engine::Color32> palette;
    for (int i = 0; i < colors; ++i) {
        const QRgb rgb = QColor::fromHsv(360 * i / colors, 190, 220).rgb();
        palette.push_back({quint8(qRed(rgb)), quint8(qGreen(rgb)), quint8(qBlue(rgb)), 255});
    }
    std::vector<int> pixels;
    // Column plus row is constant along a diagonal. With width 4, stripe 2 and 3 colours, id 6 is
    // column 2, row 1, and gets 3 / 2 % 3 = colour 1.
    for (int id = 0; id < size.width() * size.height(); ++id)
        pixels.push_back((id % size.width() + id / size.width()) / stripe % colors);
    return std::make_shared<PatternData>(pixels, palette, size.width(), size.height());
}

void BoardPlayer::Start(const PatternDataPtr& data, PatternMetaPtr meta, ProgressDataPtr progress)
{
    if (!StitchController::Instance)
        _driver.Make("Item { anchors.fill: parent; ClassicObjectPool {} GamePlay {} }");
    Controller().SetData(meta ? meta : std::make_shared<PatternMeta>(), data,
                         progress ? progress : std::make_shared<ProgressData>(data->Width, data->Height));
    WaitForRest();
    _driver.Advance(0.5);
}

StitchController& BoardPlayer::Controller() const
{
    return *StitchController::Instance;
}

ZoomAndMove& BoardPlayer::Board() const
{
    return *Engine::FindInChildren<ZoomAndMove>(&Controller());
}

QPointF BoardPlayer::PositionOf(QPoint cell) const
{
    return Board().Area()->mapToScene(Board().GetPositionByCell(cell.x(), cell.y()));
}

void BoardPlayer::WaitForRest()
{
    // The instance is tested first because the rest dereferences it. A failed assertion leaves
    // only this method, so callers carry on unless they check for it.
    ASSERT_TRUE(_driver.AdvanceUntil([this] {
        return StitchController::Instance && Controller().taskCompleted() && *ZoomAndMove::CanTouch &&
               !Board().IsZooming();
    })) << "The board takes no touches";
    _driver.Step();
}

void BoardPlayer::Reveal(QPoint cell)
{
    WaitForRest();
    // The 1% of slack accepts a zoom that ended a hair below the limit.
    if (Board().Camera().Scale() < Board().Camera().Limits().tapZoom * 0.99) {
        _driver.Press("zoomInButton");
        WaitForRest();
    }
    const QQuickItem* area = Board().Area();
    const QPointF centre = GameDriver::CentreOf(area);
    const QPointF secondFinger(40, 0);
    const auto isReachable = [&](QPointF position) {
        // The touch lands on a whole pixel.
        return Tessaly::UI::ControlUtils::RaycastHitObject(Engine::Stage::Instance().Canvas(), area,
                                                           position.toPoint(), true);
    };
    if (isReachable(PositionOf(cell)))
        return;
    // A gesture keeps its fingers, however far they go.
    const QPointF end = centre + (centre - PositionOf(cell));
    // The fingers travel as far as the cell is from the centre, the opposite way: with the centre
    // at x 400 and the cell at 700 they go to 100, pulling the cell to 400. Their distance stays
    // 40, so the board pans without zooming.
    _driver.Touch({centre, centre + secondFinger});
    _driver.Touch({end, end + secondFinger});
    _driver.Touch({});
    // A window that opens meanwhile ends the gesture, and the caller's stitching.
    if (PopUpManager::IsShowing())
        return;
    ASSERT_TRUE(isReachable(PositionOf(cell))) << "Cell " << cell.x() << ", " << cell.y() << " is covered";
}

void BoardPlayer::Select(int colorId)
{
    WaitForRest();
    // Ids count from 0 and button names from 1, so colour 0 is "color1".
    const QString name = colorId == kNoColor ? "noColor" : QString("color%1").arg(colorId + 1);
    const QQuickItem* button = _driver.Find(name);
    ASSERT_TRUE(button);
    const QQuickItem* palette = _driver.Find("palette");
    const QRectF strip = palette->mapRectToScene(palette->boundingRect());
    // Each round lets the strip move for 0.3 seconds before looking again. The limit of 100 keeps
    // a button that never comes into view from hanging the test.
    for (int turns = 0; colorId != kNoColor && turns < 100; ++turns) {
        _driver.Advance(0.3);
        if (strip.contains(GameDriver::CentreOf(button)))
            break;
        _driver.Wheel(strip.center(), GameDriver::CentreOf(button).x() < strip.left() ? 2 : -2);
    }
    _driver.Press(name);
}

void BoardPlayer::TapCell(QPoint cell)
{
    Reveal(cell);
    if (!PopUpManager::IsShowing())
        _driver.Tap(PositionOf(cell));
}

void BoardPlayer::StitchCell(QPoint cell)
{
    const int colorId = Controller().CurrentData->GetPixel(cell.x(), cell.y());
    if (Controller().CurrentColorId() != colorId)
        Select(colorId);
    TapCell(cell);
}

void BoardPlayer::StitchPattern(int count)
{
    WaitForRest();
    const PatternDataPtr data = Controller().CurrentData;
    const ProgressDataPtr progress = Controller().CurrentProgress;
    for (int colorId = 0; colorId < std::ssize(data->Palette); ++colorId) {
        for (int id = 0; id < std::ssize(data->Pixels); ++id) {
            // A cell filled with any colour, even a wrong one, counts as done.
            if (data->Pixels[id] != colorId || progress->pixels[id] != kNoColor)
                continue;
            // A window may also open during a glide.
            EXPECT_TRUE(_driver.AdvanceUntil([this] { return !Board().IsZooming(); }));
            // The count is tested before a cell is stitched: 2 stitches two cells and returns at
            // the third, 0 stitches none. A fatal failure in a nested call ends the loop only
            // through this check.
            if (count-- == 0 || !*ZoomAndMove::CanTouch || testing::Test::HasFatalFailure())
                return;
            StitchCell(data->CellAt(id, colorId).MapPosition);
        }
    }
}
