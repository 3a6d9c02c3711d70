#pragma once

#include "game/records/BoosterType.h"
#include "game/records/ProgressData.h"
#include "game/rules/PatternTally.h"

#include <QList>
#include <QPointF>

#include <optional>

namespace Tessaly::Stitch {

/// The rules of stitching: they turn taps, strokes and boosters into changed cells of a ProgressData. They
/// need no window, clock or account, and do nothing while no game is open.
class StitchRules
{
public:
    /// Hears what the rules do, as they do it.
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void ColorSelected(int /*colorId*/) {}
        virtual void ColorDoneChanged(int /*colorId*/, bool /*done*/) {}
        /// One mistake was made, or else one was undone.
        virtual void MistakesChanged(bool /*made*/) {}
        /// An operation is over. Either list may be empty; `cleared` has the colours that the cells held.
        virtual void Processed(const PixelList& /*changed*/, const PixelList& /*cleared*/) {}
    };

    struct Settings
    {
        /// Wrong colours are refused.
        bool easyMode = false;
        /// The bomb's diameter in cells.
        int bombSize = 12;
        /// Farther than this from a cell's centre, a stroke takes only cells of the current colour.
        float preciseGrid = 0.7F;
        /// A stitch on a filled cell clears it instead of being refused.
        bool allowOverDraw = false;
        /// After the last colour, the search goes down from it rather than up from the first.
        bool doneDownBehaviour = true;
    };

    explicit StitchRules(Listener& listener) : _listener(listener) {}

    /// Starts a game; the tally must be that of these records.
    void Open(PatternDataPtr data, ProgressDataPtr progress, PatternTally tally);
    void Close();
    bool IsOpen() const { return _data != nullptr; }

    /// Positions are in cells, from the bottom left corner.
    void DrawPixel(QPointF position);
    void DragingPixels(const QList<QPointF>& positions);
    /// Expands the cells by the booster mode and processes them.
    void BoostDraw(const PixelList& requested);
    /// One operation: each cell gets its ColorId, where the rules allow.
    void ProcessDrawnPixels(const PixelList& requested);
    /// Clears the oldest mistakes.
    void UnstichSeveral(int amount);
    void AutoStitchOnTutorial();

    /// A colour that is done passes the choice on to one that is not.
    void SetCurrentColor(int colorId);
    int CurrentColorId() const { return _currentColorId; }

    const PatternTally& Tally() const { return _tally; }
    bool IsComplete() const { return IsOpen() && _tally.correctPixels == _tally.pixelsToDraw; }
    int Percent() const;
    std::optional<PixelData> LastMistake() const;
    /// The last cell taken from a tap or a stroke, or (-1, -1).
    QPoint GetLastCell() const;
    /// Whether the operation that is under way is a bomb, which may well end the bomb mode.
    bool IsBombing() const { return _bombing; }

    Settings settings;
    BoosterType boosterType = BoosterType::None;
    /// The current colour is shielded: wrong stitches with it are refused.
    bool isColorSafe = false;

private:
    bool Allows(int id, int colorId) const;
    void Stitch(const PixelData& cell);
    void Clear(int id);
    void ColorAmountUpdated(int colorId, int increment);
    std::optional<int> FindUnfinished(int from, int step) const;
    void DropBombs(const PixelList& centres);

    Listener& _listener;
    PatternDataPtr _data;
    ProgressDataPtr _progress;
    PatternTally _tally;
    int _currentColorId = kNoColor;
    int _lastPixelId = -1;
    bool _bombing = false;
};

} // namespace Tessaly::Stitch
