#pragma once

#include <cmath>

namespace Tessaly::UI {

/// How far content is shown beyond its edge when the finger has pulled it `overshoot` beyond.
inline double ElasticOvershoot(double overshoot, double coefficient)
{
    return overshoot / (std::log(std::abs(overshoot) / coefficient + 1) + 1);
}

} // namespace Tessaly::UI
