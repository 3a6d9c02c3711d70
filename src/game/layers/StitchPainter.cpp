#include "game/layers/StitchPainter.h"

#include <QVector3D>

#include <cmath>
#include <numbers>

// Everything is measured in cells from the cell's centre, y downward. A light of 1 leaves a colour as it is.

namespace {

using std::numbers::pi;

// A channel holds lights up to this.
constexpr double kBrightest = 1.25;
constexpr int kSamplesAcross = 128;

constexpr double kHoleRadius = 0.08;
constexpr double kStrandHalfLength = 0.68;
constexpr double kStrandHalfWidth = 0.195;
constexpr double kShadowWidth = 0.11;

double SmoothStep(double from, double to, double value)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double ClothLight(double x, double y)
{
    // Four threads each way, over and under by turns.
    const bool warpOnTop = std::sin(4 * pi * x) * std::sin(4 * pi * y) > 0;
    const double weave = 0.965 + 0.06 * std::abs(std::sin(4 * pi * (warpOnTop ? x : y)));
    const double groove = SmoothStep(0.44, 0.5, std::max(std::abs(x), std::abs(y)));
    const double fromCorner = std::hypot(0.5 - std::abs(x), 0.5 - std::abs(y));
    const double hole = 1 - SmoothStep(kHoleRadius - 0.025, kHoleRadius + 0.015, fromCorner);
    return weave * (1 - 0.13 * groove) * (1 - 0.36 * hole);
}

/// One strand from hole to hole, seen at a point; `across` is negative on the side that faces the light.
struct Strand
{
    double along;
    double across;

    /// It is plump in the middle and narrows into the holes.
    double HalfWidth() const
    {
        return kStrandHalfWidth *
               std::sqrt(std::max(0.0, 1 - std::pow(std::abs(along) / kStrandHalfLength, 3.6)));
    }
    bool Covers() const { return std::abs(across) < HalfWidth(); }
    double Shadow() const { return 1 - SmoothStep(0, kShadowWidth, std::abs(across - 0.02) - HalfWidth()); }

    double Light() const
    {
        const double side = across / HalfWidth();
        const double roundness = 0.76 + 0.29 * std::sqrt(1 - side * side) - 0.06 * side;
        const double arch = 1 - 0.26 * std::pow(std::abs(along) / kStrandHalfLength, 3);
        const double twist = 1 + 0.055 * std::sin(2 * pi * (1.7 * side + 2.6 * along));
        const double sheen = 0.1 * std::exp(-std::pow((side + 0.3) / 0.35, 2) - std::pow(along / 0.35, 2));
        return roundness * arch * twist + sheen;
    }
};

QVector3D Sample(double x, double y)
{
    const Strand upper{(x - y) / std::numbers::sqrt2, (x + y) / std::numbers::sqrt2};
    const Strand lower{upper.across, -upper.along};
    const double cloth = ClothLight(x, y);

    double light = cloth * (0.92 - 0.27 * std::max(upper.Shadow(), lower.Shadow()));
    if (upper.Covers())
        light = upper.Light();
    else if (lower.Covers())
        light = lower.Light() * (1 - 0.26 * upper.Shadow());
    return {static_cast<float>(light / kBrightest), upper.Covers() || lower.Covers() ? 1.0F : 0.0F,
            static_cast<float>(cloth / kBrightest)};
}

} // namespace

QImage PaintStitch(int size)
{
    const int samples = std::max(2, kSamplesAcross / size);
    const auto offset = [=](int pixel, int sample) {
        return (pixel + (sample + 0.5) / samples) / size - 0.5;
    };

    QImage tile(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QVector3D sum;
            for (int i = 0; i < samples * samples; ++i)
                sum += Sample(offset(x, i % samples), offset(y, i / samples));
            const QVector3D mean = sum * 255 / static_cast<float>(samples * samples);
            tile.setPixel(x, y, qRgb(std::min(qRound(mean.x()), 255), qRound(mean.y()), qRound(mean.z())));
        }
    }
    return tile;
}
