#pragma once

#include "engine/scene/Behaviour.h"

/// Makes the canvas keep its width on tall phones and its height on tablets.
class CanvasResizingForTablet : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the screen is about as squat as a tablet's, whatever its size.
    static bool HasTabletShape();

protected:
    void OnActivated() override;

private:
    void Match();
};
