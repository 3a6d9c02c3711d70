// What a stitch costs, and what building a pattern costs.
#include "Timing.h"
#include "game/builder/PatternTexture.h"
#include "game/builder/Quantizer.h"
#include "game/layers/ProgressTexture.h"
#include "game/rules/StitchController.h"
#include "support/GameDriver.h"

#include <QRandomGenerator>
#include <QThreadPool>

#include <libimagequant.h>

namespace {

using Bench::Clock;
using Tessaly::Stitch::StitchController;

/// The nanoseconds of one tap, through the rules and into the layer that the board draws.
double StitchCost(GameDriver& game, StitchController& controller, int side)
{
    // Must not exceed the 2,500 cells of the 50x50 board, or taps would come back to cells already
    // stitched.
    constexpr int kTaps = 2000;
    // Odd and no multiple of 3 or 5, so that the taps land all over the board and never twice on a cell.
    constexpr int kStride = 7919;
    // The cells hold index 0, the one colour of the palette, so there is no wrong cell to tap.
    const auto data =
        std::make_shared<PatternData>(std::vector<int>(static_cast<std::size_t>(side) * side),
                                      std::vector<Engine::Color32>{{200, 40, 40, 255}}, side, side);
    controller.SetData(std::make_shared<PatternMeta>(1, "", side, side, 1, false), data,
                       std::make_shared<ProgressData>(side, side));
    // Gives the game time to take in the new board before the clock starts.
    game.Advance(0.1);
    const double milliseconds = Bench::Milliseconds(Clock::ThreadCpu, [&] {
        for (int tap = 0; tap < kTaps; ++tap)
            controller.DrawPixel(data->CellAt(tap * kStride % (side * side), 0).MapPosition);
    });
    // 2 ms for 2000 taps are 2 * 1e6 / 2000 = 1000 ns each. When the taps did not all count as
    // correct the time means nothing, and infinity takes its place.
    return controller.CorrectPixels() == kTaps ? milliseconds * 1e6 / kTaps : qInf();
}

Bench::Result MeasureStitch()
{
    GameDriver game;
    game.Open();
    auto* controller = game.Make<StitchController>("StitchController { ProgressTexture {} }");
    auto* layer = Engine::FindInChildren<ProgressTexture>(controller);
    // These connections carry the controller's signals to the layer, so that a tap's time includes
    // what the layer does with it.
    QObject::connect(controller, &StitchController::onPatternUpdate, layer, &ProgressTexture::SetPattern);
    QObject::connect(controller, &StitchController::onProgressUpdate, layer,
                     &ProgressTexture::UpdateProgress);
    QObject::connect(controller, &StitchController::OnCellDrawn, layer, &ProgressTexture::DrawPixels);
    // Both sizes use the same controller and layer, so the side of the board is what differs
    // between figure and floor.
    return Bench::BestOf(
        15, [&] { return StitchCost(game, *controller, 300); },
        [&] { return StitchCost(game, *controller, 50); });
}

constexpr int kBuildSide = 200;
constexpr int kBuildColors = 32;

/// Soft shades with grain, as an imported photo has.
Engine::TexturePtr Photo()
{
    constexpr int kSide = 512;
    // The fixed seed gives the same grain, and so the same work, on each run.
    QRandomGenerator grain(1);
    Engine::TexturePtr photo = Engine::Texture::Make(kSide, kSide);
    const auto shade = [&](double wave) {
        // Stays within a byte: the sum runs from 120 - 110 = 10 up to 120 + 110 + 15 = 245.
        return static_cast<std::uint8_t>(120 + 110 * std::sin(wave) + grain.bounded(16));
    };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            photo->SetPixel(x, y, {shade(x / 70.0), shade(y / 90.0), shade((x + y) / 130.0), 255});
    }
    return photo;
}

// The floor of the build: the library's own path from cells to a palette and an index per cell,
// with nothing of the game's around it. The indices are dropped, since the time is what counts.
void QuantizeAlone(const std::vector<Engine::Color32>& cells)
{
    Quantizer::StayOnThisThread();
    std::vector<std::uint8_t> indices(cells.size());
    liq_attr* attributes = liq_attr_create();
    liq_set_max_colors(attributes, kBuildColors);
    // The image refers to the caller's pixels without copying them, so the cells must outlive it.
    // The last 0 selects the library's default gamma.
    liq_image* image = liq_image_create_rgba(attributes, cells.data(), kBuildSide, kBuildSide, 0);
    liq_result* result = liq_quantize_image(attributes, image);
    // Needs both the image and the result, so they are destroyed after it.
    liq_write_remapped_image(result, image, indices.data(), indices.size());
    liq_image_destroy(image);
    liq_result_destroy(result);
    liq_attr_destroy(attributes);
}

Bench::Result MeasureBuild()
{
    GameDriver game;
    game.Open();
    auto* builder = game.Make<PatternTexture>("PatternTexture {}");
    const Engine::TexturePtr photo = Photo();
    // Scaled once, outside both clocks, so that the floor pays for quantizing and not for scaling.
    const std::vector<Engine::Color32> cells = PatternTexture::Rescale(*photo, kBuildSide, kBuildSide);

    bool allBuilt = true;
    const auto build = [&] {
        PatternDataPtr built;
        builder->CreatePatternData(
            std::make_shared<PatternMeta>(1, "", kBuildSide, kBuildSide, kBuildColors, false),
            [&](const PatternDataPtr& data) { built = data; }, photo);
        // Asleep meanwhile: the driver's way to wait is to poll, which would count as work.
        QThreadPool::globalInstance()->waitForDone();
        // The wait stands on the left of &&, so it runs in each round even after one has failed.
        allBuilt = game.AdvanceUntil([&] { return built != nullptr; }) && allBuilt;
    };
    // The clock covers the whole process because the build may work on pool threads, whose time a
    // clock of this thread would miss.
    Bench::Result result = Bench::BestOf(
        9, [&] { return Bench::Milliseconds(Clock::ProcessCpu, build); },
        [&] { return Bench::Milliseconds(Clock::ProcessCpu, [&] { QuantizeAlone(cells); }); });
    if (!allBuilt)
        result.failure = "no pattern was built";
    return result;
}

const bool stitch = Bench::Register({.name = "Rules/Stitch300x300",
                                     .unit = "ns",
                                     .floor = "a stitch on 50x50",
                                     .target = {Bench::Target::RatioAtMost, 1.5},
                                     .measure = MeasureStitch});

// If the library alone takes 20 ms of processor time, the whole build may take 30.
const bool build = Bench::Register({.name = "Builder/200x200x32",
                                    .unit = "ms",
                                    .floor = "libimagequant alone on the same cells",
                                    .target = {Bench::Target::RatioAtMost, 1.5},
                                    .measure = MeasureBuild});

} // namespace
