#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Behaviour.h"
#include "game/input/BoardCamera.h"

namespace Tessaly::UI {

/// The board's input and camera: turns the touches that begin on the board area into taps and strokes in
/// cell positions, and pans and zooms the board. Points and distances are in the area's coordinates.
class ZoomAndMove : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The board area, and its child that is kept at the board's place, size and scale.
    Q_PROPERTY(QQuickItem* transformBoundaries MEMBER _transformBoundaries NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QQuickItem* transformContainer MEMBER _transformContainer NOTIFY settingsChanged FINAL)

    Q_PROPERTY(double holdDelay MEMBER _holdDelay NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double scaleElasticity MEMBER _scaleElasticity NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double scaleWheelDelta MEMBER _scaleWheelDelta NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double minDistanceMove MEMBER _minDistanceMove NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double minDistanceHold MEMBER _minDistanceHold NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double maxZoomBorder MEMBER _maxZoomBorder NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double tapZoomStart MEMBER _tapZoomStart NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double tapZoomTime MEMBER _tapZoomTime NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double stepZoomSpeed MEMBER _stepZoomSpeed NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double stepZoomTimeMax MEMBER _stepZoomTimeMax NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double moveSpeed MEMBER _moveSpeed NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double moveTimeMax MEMBER _moveTimeMax NOTIFY settingsChanged FINAL)

    /// The size of a cell, in inches, at each scale that matters.
    Q_PROPERTY(double cellPhysicalSize MEMBER _cellPhysicalSize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double cellElasticPhysicalSize MEMBER _cellElasticPhysicalSize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double cellMinimumPhysicalSize MEMBER _cellMinimumPhysicalSize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double cellMinimumElasticPhysicalSize MEMBER _cellMinimumElasticPhysicalSize NOTIFY
                   settingsChanged FINAL)
    Q_PROPERTY(double tapZoomPhysicalSize MEMBER _tapZoomPhysicalSize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double transitionEndSize MEMBER _transitionEndSize NOTIFY settingsChanged FINAL)

    Q_PROPERTY(QSize sizeInCells READ SizeInCells NOTIFY sizeInCellsChanged FINAL)
    Q_PROPERTY(QRectF boardRect READ BoardRect NOTIFY viewChanged FINAL)

public:
    enum class InputState { None, Tap, Hold, Move, MoveZoom };

    /// The cell position of a touch that is not on the board.
    static constexpr QPointF kOffBoard{-1, -1};

    /// Board input works only while this is set.
    inline static Engine::PerRun<bool> CanTouch;

    QSize SizeInCells() const { return _sizeInCells; }
    /// Starts a new board, shown whole.
    void SetSizeInCells(QSize cells);
    void RecalculateBoundary(bool init);

    const BoardCamera& Camera() const { return _camera; }
    QRectF BoardRect() const { return _camera.BoardRect(); }
    QQuickItem* Area() const { return _transformBoundaries; }
    InputState State() const { return _inputState; }
    bool IsZooming() const { return _glide.IsRunning(); }

    /// The nearest position on the board, or kOffBoard for a point outside the area.
    QPointF GetRelativeTouch(QPointF point) const;
    /// The centre of a cell.
    QPointF GetPositionByCell(int x, int y) const;
    QRectF GetBorderCells() const { return {}; }

    void ManualZoom(double scale);
    /// One step of a pan, from the point of the step before.
    void MoveGrid(QPointF point, bool restricted);
    /// Puts the board back within its limits, which it first works out again when the area has changed size.
    Q_INVOKABLE void FixGridPosition();
    bool TryStartZoom(const QList<QPointF>& touches);
    /// One frame of springing back from beyond the scale's limits.
    void AutoZoom();

    /// Glides until the point is at the area's centre. Without a time the change of scale decides it.
    void PointZoom(QPointF point, double targetScale, double time, std::function<void()> done = {});
    /// A target scale of 0 keeps the present one, as long as the numbers can be read at it.
    void MoveToCell(int x, int y, double targetScale);
    Q_INVOKABLE void ZoomStep(bool zoomIn);
    Q_INVOKABLE void ZoomFullscreen();

    /// Input is off until every raised guard has been lowered again.
    void SetGuard(bool raised) { _guard = std::max(0, _guard + (raised ? 1 : -1)); }
    bool Guard() const { return _guard > 0; }

    std::function<QPoint()> GetLastCellFunc;
    /// How many cells wide what a tap hits is, such as a bomb's disc; one cell when it is not set.
    std::function<int()> GetTapTargetCells;

signals:
    void OnTapDone(QPointF position);
    void OnDrag(const QList<QPointF>& positions);
    void OnHoldMode(bool drawing);
    void OnZooming(double transition);
    /// Restricted mode kept the board from gliding to a cell off screen.
    void moveRefused();
    void sizeInCellsChanged();
    void viewChanged();
    void settingsChanged();

protected:
    void OnFrame() override;
    void OnDeactivated() override;

private:
    bool HasBoard() const { return !_camera.Area().isEmpty(); }
    bool AreaResized() const
    {
        return _transformBoundaries && _transformBoundaries->size() != _camera.Area().size();
    }
    void ShowView();
    void ZoomAbout(QPointF point, double scale);
    void EndGlide(const std::function<void()>& done);

    bool HitsBoard(QPointF screenPoint) const;
    QPointF CellUnder(QPointF point) const;
    bool GatherTouches();
    void ReadWheel();
    void SetState(InputState state);
    void DropGesture();
    void Release();
    void Press();
    void StartTwoFingerPan();
    void ClassifyTap();
    void Stroke();
    void Pan();
    void Pinch();

    QQuickItem* _transformBoundaries = nullptr;
    QQuickItem* _transformContainer = nullptr;
    double _holdDelay = 0;
    double _scaleElasticity = 0;
    double _scaleWheelDelta = 0;
    double _minDistanceMove = 0;
    double _minDistanceHold = 0;
    double _maxZoomBorder = 0;
    double _tapZoomStart = 0;
    double _tapZoomTime = 0;
    double _stepZoomSpeed = 0;
    double _stepZoomTimeMax = 0;
    double _moveSpeed = 0;
    double _moveTimeMax = 0;
    double _cellPhysicalSize = 0;
    double _cellElasticPhysicalSize = 0;
    double _cellMinimumPhysicalSize = 0;
    double _cellMinimumElasticPhysicalSize = 0;
    double _tapZoomPhysicalSize = 0;
    double _transitionEndSize = 0;

    QSize _sizeInCells;
    BoardCamera _camera;
    Engine::TaskHandle _glide;
    /// The scale that ZoomFullscreen goes back to.
    double _currentScale = 0;

    InputState _inputState = InputState::None;
    QList<QPointF> _currentTouches;
    qsizetype _previousTouchCount = 0;
    QPointF _prevPosition;
    double _holdTimer = 0;
    double _baseDistance = 0;
    double _baseScale = 0;
    int _guard = 0;
};

} // namespace Tessaly::UI
