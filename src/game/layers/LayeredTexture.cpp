/*
 * Turns a pattern into a texture in two steps: Build first makes a table with one texel for each
 * palette entry through the virtual TexelOf, then a job looks up every cell in it. GetUpdate parks
 * the pattern until the layer is active, and OnActivated passes it on to Build.
 */
#include "game/layers/LayeredTexture.h"

#include "engine/time/Job.h"

using Engine::Color32;

namespace {

std::vector<Color32> TextureJob(const PatternData& data, const std::vector<Color32>& texelOfColor)
{
    std::vector<Color32> texels(data.Pixels.size());
    // A negative id marks a cell without a colour; an id past the end of the palette makes at()
    // throw.
    std::ranges::transform(data.Pixels, texels.begin(),
                           [&](int colorId) { return colorId < 0 ? Color32() : texelOfColor.at(colorId); });
    return texels;
}

Engine::Job<std::vector<Color32>> StartJob(PatternDataPtr data, std::vector<Color32> texelOfColor)
{
    return Engine::Job<std::vector<Color32>>(
        [data = std::move(data), texelOfColor = std::move(texelOfColor)] {
            return TextureJob(*data, texelOfColor);
        });
}

} // namespace

void LayeredTexture::GetUpdate(const PatternDataPtr& data)
{
    StopAllRoutines();
    _patternData = data;
    if (IsActive())
        OnActivated();
}

void LayeredTexture::OnActivated()
{
    if (_patternData)
        StartRoutine(Build(std::exchange(_patternData, nullptr)));
}

Engine::Routine LayeredTexture::Build(PatternDataPtr data)
{
    // The table is filled before the job starts, so the virtual TexelOf stays off the worker and
    // the job needs nothing from this object.
    std::vector<Color32> texelOfColor;
    for (int colorId = 0; colorId < std::ssize(data->Palette); ++colorId)
        texelOfColor.push_back(TexelOf(colorId, data->Palette[colorId]));

    auto imageTask = StartJob(data, std::move(texelOfColor));
    co_await Engine::NextFrame();
    co_await Engine::Until([&] { return imageTask.IsDone(); });
    if (const auto texels = imageTask.Take()) {
        Engine::TexturePtr texture = Engine::Texture::Make(data->Width, data->Height);
        texture->SetPixels(*texels);
        PostProceed(std::move(texture));
    }
}

void LayeredTexture::PostProceed(Engine::TexturePtr texture)
{
    // The old texture moves into the parameter and so is held until textureChanged has been
    // delivered.
    _texture.swap(texture);
    emit textureChanged();
}

Color32 GreyTexture::TexelOf(int, Color32 color) const
{
    // The weights add up to 1, which keeps the sum within 0 to 255; pure red, for example, gives
    // 76.
    const auto grey = static_cast<std::uint8_t>(qRound(0.299 * color.r + 0.587 * color.g + 0.114 * color.b));
    return {grey, grey, grey, 255};
}
