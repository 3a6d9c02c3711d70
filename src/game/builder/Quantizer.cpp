/*
 * Reduces cells to palette indices with libimagequant, then keeps only the opaque colours.
 * Quantize holds each library handle in a unique_ptr from Own, so that an early return frees what
 * was made so far, and KeepOpaque builds the pattern from the remapped indices.
 */
#include "game/builder/Quantizer.h"

#include "engine/core/Console.h"

#include <dlfcn.h>
#include <libimagequant.h>

#include <algorithm>
#include <array>

namespace Quantizer {

namespace {

constexpr int kFewestColors = 2;
constexpr int kMostColors = 256;
constexpr double kDefaultGamma = 0;
constexpr std::uint8_t kOpaque = 255;

template <class Handle>
auto Own(Handle* handle, void (*destroy)(Handle*))
{
    return std::unique_ptr<Handle, void (*)(Handle*)>(handle, destroy);
}

PatternData KeepOpaque(const liq_palette& palette, std::span<const std::uint8_t> indices, QSize size)
{
    std::vector<Engine::Color32> kept;
    std::array<int, kMostColors> keptIndex{};
    for (unsigned entry = 0; entry < palette.count; ++entry) {
        const auto [r, g, b, a] = palette.entries[entry];
        if (a != kOpaque)
            continue;
        kept.push_back({r, g, b, a});
        // Skipping entries shifts the later ones: opaque red, a translucent entry and opaque blue
        // give a palette of red and blue, with keptIndex 0, 0, 1. Entries of equal colour share
        // the first one's index.
        keptIndex[entry] = static_cast<int>(std::ranges::find(kept, kept.back()) - kept.begin());
    }
    std::vector<int> pixels(indices.size());
    std::ranges::transform(indices, pixels.begin(), [&](std::uint8_t entry) { return keptIndex[entry]; });
    return {std::move(pixels), std::move(kept), size.width(), size.height()};
}

} // namespace

void StayOnThisThread()
{
    // OpenMP is in the process only where libimagequant was built with it.
    if (void* setThreads = dlsym(RTLD_DEFAULT, "omp_set_num_threads"))
        reinterpret_cast<void (*)(int)>(setThreads)(1);
}

std::optional<PatternData> Quantize(std::span<const Engine::Color32> cells, QSize size, int maxColors)
{
    // OpenMP keeps this setting for the calling thread, so it is made on each call, whichever
    // worker runs it.
    StayOnThisThread();
    const auto attributes = Own(liq_attr_create(), liq_attr_destroy);
    if (!attributes || cells.empty())
        return std::nullopt;
    // A request for 1 becomes 2, and 300 becomes 256, which is as many entries as a byte index can
    // address and keptIndex can hold.
    liq_set_max_colors(attributes.get(), std::clamp(maxColors, kFewestColors, kMostColors));

    // The library reads the cells in place, so they must outlive the image, and there must be
    // width times height of them.
    const auto image =
        Own(liq_image_create_rgba(attributes.get(), cells.data(), size.width(), size.height(), kDefaultGamma),
            liq_image_destroy);
    if (!image)
        return std::nullopt;
    const auto result = Own(liq_quantize_image(attributes.get(), image.get()), liq_result_destroy);
    if (!result)
        return std::nullopt;

    std::vector<std::uint8_t> indices(cells.size());
    if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) != LIQ_OK) {
        Engine::Console::Error("Remapping error");
        return std::nullopt;
    }
    // Remapping refines the palette, so it is read last.
    return KeepOpaque(*liq_get_palette(result.get()), indices, size);
}

} // namespace Quantizer
