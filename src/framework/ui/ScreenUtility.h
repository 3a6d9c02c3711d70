#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Utils {

/// Tells tablets from phones.
class ScreenUtility : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The answer of IsTablet on the editor platform.
    Q_PROPERTY(bool debugTablet MEMBER DebugTablet FINAL)

public:
    static constexpr double TABLET_DIAGONAL = 7.0;
    inline static Engine::Ref<ScreenUtility> Instance;

    static bool IsTablet();
    static double DeviceDiagonalSizeInInches();
    /// 0 for a screen that does not know its density.
    static double DiagonalInInches(QSize pixels, double dpi);

    bool DebugTablet = false;

protected:
    void OnFirstFrame() override { Instance = this; }
};

} // namespace Tessaly::Utils
