/*
 * Calls a device a tablet when its screen diagonal is over 7 inches, except in the editor, where a
 * flag on the live instance decides.
 */
#include "framework/ui/ScreenUtility.h"

#include "engine/scene/Stage.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

#include <cmath>

namespace Tessaly::Utils {

bool ScreenUtility::IsTablet()
{
    if (Platform::Get<Platform::IDevice>().IsEditor())
        return Instance && Instance->DebugTablet;
    return DeviceDiagonalSizeInInches() > TABLET_DIAGONAL;
}

double ScreenUtility::DeviceDiagonalSizeInInches()
{
    const Engine::Stage& stage = Engine::Stage::Instance();
    return DiagonalInInches(stage.ScreenSize(), stage.Dpi());
}

double ScreenUtility::DiagonalInInches(QSize pixels, double dpi)
{
    // 1536 x 2048 pixels at 264 dpi give 2560 / 264, about 9.7 inches.
    return dpi > 0 ? std::hypot(pixels.width(), pixels.height()) / dpi : 0;
}

} // namespace Tessaly::Utils
