/*
 * Picks how the canvas scales from the stage's height-to-width ratio, once on activation and again
 * at each screen change while active.
 */
#include "framework/ui/CanvasResizingForTablet.h"

#include "engine/scene/Stage.h"

using Engine::Stage;

namespace {

// Height to width.
constexpr double kTabletFrom = 1.3;
constexpr double kPhoneFrom = 1.7;
constexpr double kTallPhoneFrom = 2.0;

constexpr double kMatchWidth = 0;
constexpr double kMatchBoth = 0.5;
constexpr double kMatchHeight = 1;

} // namespace

bool CanvasResizingForTablet::HasTabletShape()
{
    const double ratio = Stage::Instance().HeightToWidth();
    // The upper bound is exclusive: 4:3 held upright, about 1.33, is a tablet, while 1.7 is not.
    return ratio >= kTabletFrom && ratio < kPhoneFrom;
}

void CanvasResizingForTablet::OnActivated()
{
    // Unlike a phone's screen, a window can change its shape.
    ConnectWhileActive(&Stage::Instance(), &Stage::screenChanged, &CanvasResizingForTablet::Match);
    // The connection reports only later changes, so the present shape is matched here.
    Match();
}

void CanvasResizingForTablet::Match()
{
    Stage& stage = Stage::Instance();
    // A ratio of 2.1 matches the width, 1.5 the height, and 1.8 both; so does anything squatter
    // than 1.3.
    if (stage.HeightToWidth() >= kTallPhoneFrom)
        stage.SetCanvasMatch(kMatchWidth);
    else
        stage.SetCanvasMatch(HasTabletShape() ? kMatchHeight : kMatchBoth);
}
