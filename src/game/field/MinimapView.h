#pragma once

#include "game/input/ZoomAndMove.h"

namespace Tessaly::Stitch::UI {

/// A small copy of the board with a frame around the part that is on screen.
class MinimapView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tessaly::UI::ZoomAndMove* zoomAndMove MEMBER _zoomAndMove NOTIFY changed FINAL)
    /// The frame, in the picture, which fills this item.
    Q_PROPERTY(QRectF screenRect MEMBER _screenRect NOTIFY changed FINAL)

public:
    void Toggle();
    /// Takes the board's shape, within the size that the template gave.
    void Init();
    void ApplyScreen();

signals:
    void changed();

protected:
    void OnCreated() override { _baseSize = size(); }
    void OnFrameEnd() override { ApplyScreen(); }

private:
    Tessaly::UI::ZoomAndMove* _zoomAndMove = nullptr;
    QSizeF _baseSize;
    QRectF _screenRect;
};

} // namespace Tessaly::Stitch::UI
