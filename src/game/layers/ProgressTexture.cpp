/*
 * Keeps a texture of the drawn cells in step with the game. UpdateProgress starts a full build
 * from the progress, while DrawPixels changes single texels. Cells drawn during a build wait in
 * _drawnMeanwhile until Build has set its texels and replays them. SetPattern has to come before
 * UpdateProgress, which without a pattern only blanks the texture.
 */
#include "game/layers/ProgressTexture.h"

#include "engine/time/Job.h"

using Engine::Color32;

namespace {

constexpr std::uint8_t kMistakeAlpha = 128;

Color32 TexelOf(const PatternData& pattern, int id, int drawn)
{
    // A negative value means that nothing is drawn in the cell.
    if (drawn < 0)
        return {};
    Color32 texel = pattern.Palette.at(drawn);
    if (drawn != pattern.Pixels[id])
        texel.a = kMistakeAlpha;
    return texel;
}

Engine::Job<std::vector<Color32>> StartJob(PatternDataPtr pattern, std::vector<int> snapshot)
{
    return Engine::Job<std::vector<Color32>>([pattern = std::move(pattern), snapshot = std::move(snapshot)] {
        std::vector<Color32> texels(pattern->Pixels.size());
        for (int id = 0; id < std::ssize(texels); ++id)
            texels[id] = TexelOf(*pattern, id, snapshot.at(id));
        return texels;
    });
}

} // namespace

void ProgressTexture::UpdateProgress(const ProgressDataPtr& progress)
{
    // An earlier build that ran on would put its outdated texels over the new ones.
    _build.Stop();
    _progress = _pattern ? progress : nullptr;
    if (!_progress) {
        _currentTexture->Resize(1, 1);
        _currentTexture->Apply();
    } else if (IsActive()) {
        OnActivated();
    }
}

void ProgressTexture::DrawPixels(const PixelList& changed)
{
    if (!_pattern || changed.empty())
        return;
    if (_build.IsRunning())
        _drawnMeanwhile.insert(_drawnMeanwhile.end(), changed.begin(), changed.end());
    else
        Patch(changed);
}

void ProgressTexture::OnActivated()
{
    if (_progress && _pattern)
        _build = StartRoutine(Build(_pattern, std::exchange(_progress, nullptr)));
}

Engine::Routine ProgressTexture::Build(PatternDataPtr pattern, ProgressDataPtr progress)
{
    _drawnMeanwhile.clear();
    // StartJob takes the cells by value, so strokes made from here on do not reach the worker's
    // copy.
    auto imageTask = StartJob(pattern, progress->pixels);
    co_await Engine::NextFrame();
    co_await Engine::Until([&] { return imageTask.IsDone(); });
    if (const auto texels = imageTask.Take()) {
        _currentTexture->Resize(pattern->Width, pattern->Height);
        _currentTexture->SetPixels(*texels);
        // Patch has to run even when nothing was drawn meanwhile, since the Apply that follows
        // SetPixels is in there.
        Patch(std::exchange(_drawnMeanwhile, {}));
    }
}

void ProgressTexture::Patch(const PixelList& changed)
{
    // The texture is 1 by 1 before the first build and after blanking, so the cells of a larger
    // pattern would fall outside it.
    if (!_pattern || _currentTexture->Size() != QSize(_pattern->Width, _pattern->Height))
        return;
    for (const PixelData& cell : changed) {
        _currentTexture->SetPixel(cell.MapPosition.x(), cell.MapPosition.y(),
                                  TexelOf(*_pattern, cell.Id, cell.ColorId));
    }
    _currentTexture->Apply();
}
