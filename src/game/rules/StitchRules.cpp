/*
 * Turns taps, strokes and boosters into lists of requested cells and carries them all out in one
 * place. DrawPixel and DragingPixels find the cells, BoostDraw expands them by the booster mode,
 * and ProcessDrawnPixels asks Allows about each one before Stitch or Clear changes it. Those two
 * keep the tally in step with the progress, cell by cell, and report mistakes and finished colours
 * on the way; Processed follows once at the end.
 */
#include "game/rules/StitchRules.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "game/rules/CellShapes.h"

#include <QScopedValueRollback>
#include <QtMath>

namespace Tessaly::Stitch {

namespace {

QPoint CellUnder(QPointF position)
{
    // Rounds down, not towards zero: x = -0.3 gives column -1, which is off the board, where a
    // plain cast would give column 0.
    return {qFloor(position.x()), qFloor(position.y())};
}

} // namespace

void StitchRules::Open(PatternDataPtr data, ProgressDataPtr progress, PatternTally tally)
{
    _data = std::move(data);
    _progress = std::move(progress);
    _tally = std::move(tally);
    _progress->percents = Percent();
}

void StitchRules::Close()
{
    // The current colour, the last cell, the booster mode and the settings stay as they are for
    // the next game.
    _data = nullptr;
    _progress = nullptr;
    _tally = {};
}

void StitchRules::DrawPixel(QPointF position)
{
    if (!IsOpen())
        return;
    const QPoint cell = CellUnder(position);
    const int id = cell.x() + cell.y() * _data->Width;
    if (id < 0)
        Engine::Console::Info(Engine::Format("{0} and {1}", id, _data->Pixels.size()));
    // The cell is tested, not the id, and before the id is used as an index: on a board 10 wide,
    // (10, 0) has the id 10, which belongs to (0, 1).
    if (!_data->Contains(cell) || _data->Pixels[id] == kNoColor)
        return;
    _lastPixelId = id;
    BoostDraw({{id, cell, _currentColorId}});
}

void StitchRules::DragingPixels(const QList<QPointF>& positions)
{
    if (!IsOpen())
        return;
    PixelList requested;
    for (const QPointF position : positions) {
        const QPoint cell = CellUnder(position);
        const int id = cell.x() + cell.y() * _data->Width;
        // A stroke may report several positions in one cell. With allowOverDraw, the second would
        // stitch again what the first had just cleared, so a cell counts once until the stroke
        // takes another.
        if (!_data->Contains(cell) || id == _lastPixelId || _data->Pixels[id] == kNoColor)
            continue;
        const QPointF fromCentre = position - cell - QPointF(0.5, 0.5);
        // A cell's corner is about 0.707 from its centre, so the default of 0.7 leaves out only
        // the extreme tips; a smaller value demands a more careful stroke.
        const bool precise = std::hypot(fromCentre.x(), fromCentre.y()) < settings.preciseGrid;
        const bool harmless = _currentColorId == kNoColor || _currentColorId == _data->Pixels[id];
        if (precise || harmless || settings.easyMode) {
            // Set only when the cell is taken, so one that was grazed at its edge gets another
            // chance at the next position.
            _lastPixelId = id;
            requested.push_back({id, cell, _currentColorId});
        }
    }
    BoostDraw(requested);
}

void StitchRules::BoostDraw(const PixelList& requested)
{
    if (!IsOpen())
        return;
    // An empty request skips the boosters, or a stroke that took no cell would set off the cheat.
    if (boosterType == BoosterType::None || requested.empty())
        ProcessDrawnPixels(requested);
    else if (boosterType == BoosterType::Bombs)
        DropBombs(requested);
    else if (boosterType == BoosterType::Cheat)
        ProcessDrawnPixels(CellShapes::AllButFirst(*_data));
    else
        ProcessDrawnPixels({});
}

void StitchRules::DropBombs(const PixelList& centres)
{
    PixelList cells;
    for (const PixelData& centre : centres) {
        // One filled centre calls off the whole operation, with the discs gathered so far, and
        // Processed is not called.
        if (_progress->pixels[centre.Id] != kNoColor)
            return;
        const PixelList disc = CellShapes::Disc(*_data, centre.MapPosition, settings.bombSize);
        cells.insert(cells.end(), disc.begin(), disc.end());
    }
    const QScopedValueRollback bombing(_bombing, true);
    ProcessDrawnPixels(cells);
}

void StitchRules::ProcessDrawnPixels(const PixelList& requested)
{
    if (!IsOpen())
        return;
    PixelList changed;
    PixelList cleared;
    for (const PixelData& cell : requested) {
        if (!Allows(cell.Id, cell.ColorId))
            continue;
        // A filled cell is only emptied, not recoloured in one go: colour 4 over a 2 leaves
        // kNoColor, and it takes another stitch to put the 4 in.
        if (const int held = _progress->pixels[cell.Id]; held == kNoColor) {
            Stitch(cell);
            changed.push_back(cell);
        } else {
            Clear(cell.Id);
            changed.push_back({cell.Id, cell.MapPosition, kNoColor});
            cleared.push_back({cell.Id, cell.MapPosition, held});
        }
    }
    _progress->percents = Percent();
    _listener.Processed(changed, cleared);
}

bool StitchRules::Allows(int id, int colorId) const
{
    const int held = _progress->pixels[id];
    const int right = _data->Pixels[id];
    // Refusing what the cell already holds also keeps kNoColor away from empty cells, where Stitch
    // would book it as a mistake.
    if (colorId == held || right == kNoColor)
        return false;
    if (colorId == kNoColor)
        return true;
    // Stands before the overdraw test, so in easy mode or under a shield a wrong colour cannot
    // even clear a filled cell.
    if (colorId != right && (isColorSafe || settings.easyMode))
        return false;
    return held == kNoColor || settings.allowOverDraw;
}

void StitchRules::Stitch(const PixelData& cell)
{
    _progress->pixels[cell.Id] = cell.ColorId;
    if (cell.ColorId == _data->Pixels[cell.Id]) {
        ColorAmountUpdated(cell.ColorId, 1);
    } else {
        // New mistakes go to the back: LastMistake reads there, while UnstichSeveral takes from
        // the front.
        _tally.wrongPixelsPositions.push_back(cell);
        _listener.MistakesChanged(true);
    }
}

void StitchRules::Clear(int id)
{
    const int held = std::exchange(_progress->pixels[id], kNoColor);
    if (held == _data->Pixels[id]) {
        ColorAmountUpdated(held, -1);
    } else {
        auto& mistakes = _tally.wrongPixelsPositions;
        // The search must succeed, since erasing at the end is undefined. It does as long as Count
        // and Stitch enter each wrong cell once and only this line removes it.
        mistakes.erase(std::ranges::find(mistakes, id, &PixelData::Id));
        _listener.MistakesChanged(false);
    }
}

void StitchRules::ColorAmountUpdated(int colorId, int increment)
{
    ColorState& state = _tally.colorsStates[colorId];
    const bool wasDone = state.Done();
    state.CurrentDrawn += increment;
    _tally.correctPixels += increment;
    // Only crossing the line is news: with 5 cells to draw, the step from 4 to 5 or back from 5 to
    // 4.
    if (state.Done() == wasDone)
        return;
    _listener.ColorDoneChanged(colorId, state.Done());
    // Choosing the finished colour again makes SetCurrentColor pass on to an unfinished one. The
    // remaining cells of the running request keep the colour they came with.
    if (state.Done() && colorId == _currentColorId)
        SetCurrentColor(colorId);
}

void StitchRules::UnstichSeveral(int amount)
{
    // A separate list is needed because Clear erases from the deque that this loop walks. An
    // amount beyond the number of mistakes takes them all; zero or less takes none.
    PixelList requested;
    for (const PixelData& mistake : _tally.wrongPixelsPositions) {
        if (std::ssize(requested) >= amount)
            break;
        requested.push_back({mistake.Id, mistake.MapPosition, kNoColor});
    }
    ProcessDrawnPixels(requested);
}

void StitchRules::AutoStitchOnTutorial()
{
    if (!IsOpen())
        return;
    ProcessDrawnPixels(CellShapes::TutorialFill(*_data));
    SetCurrentColor(0);
}

void StitchRules::SetCurrentColor(int colorId)
{
    if (!IsOpen() || colorId < kNoColor || colorId >= std::ssize(_tally.colorsStates))
        return;
    if (colorId != kNoColor) {
        std::optional<int> found = FindUnfinished(colorId, 1);
        // Only moving on to a later colour keeps the booster mode.
        if (!found || *found == colorId)
            boosterType = BoosterType::None;
        // If only 1 and 3 of the colours 0 to 4 are unfinished, a choice of 4 finds nothing above
        // it; the way down gives 3, the way up from the first gives 1. With all colours done, the
        // requested one is selected after all.
        if (!found)
            found = settings.doneDownBehaviour ? FindUnfinished(colorId, -1) : FindUnfinished(0, 1);
        colorId = found.value_or(colorId);
    }
    _currentColorId = colorId;
    _listener.ColorSelected(colorId);
}

std::optional<int> StitchRules::FindUnfinished(int from, int step) const
{
    for (int color = from; color >= 0 && color < std::ssize(_tally.colorsStates); color += step) {
        if (!_tally.colorsStates[color].Done())
            return color;
    }
    return std::nullopt;
}

int StitchRules::Percent() const
{
    // Rounds down, so 100 means that all cells are right: 199 of 200 give 99. A pattern without
    // coloured cells stays at 0.
    return _tally.pixelsToDraw > 0 ? _tally.correctPixels * 100 / _tally.pixelsToDraw : 0;
}

std::optional<PixelData> StitchRules::LastMistake() const
{
    const auto& mistakes = _tally.wrongPixelsPositions;
    return mistakes.empty() ? std::nullopt : std::optional(mistakes.back());
}

QPoint StitchRules::GetLastCell() const
{
    // The last cell may be one of the game before, on a larger board.
    if (!IsOpen() || _lastPixelId < 0 || _lastPixelId >= std::ssize(_data->Pixels))
        return {-1, -1};
    return _data->CellAt(_lastPixelId, kNoColor).MapPosition;
}

} // namespace Tessaly::Stitch
