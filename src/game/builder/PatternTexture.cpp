/*
 * Serves preview pictures, draws progress thumbnails and turns pictures into patterns. The
 * routines spread their waits over frames while the pixel work runs in jobs, and they touch the
 * metas, tables and textures only outside those jobs. A thumbnail goes from GetProgress to
 * DrawThumbnail, which computes texels from a snapshot and copies them into the sprite's part of
 * its texture. A pattern goes from CreatePatternData to Build, then through Quantize and Store,
 * and the result goes to whoever is listed in _builds under its id.
 */
#include "game/builder/PatternTexture.h"

#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/time/Job.h"
#include "game/builder/Quantizer.h"
#include "game/builder/Scaling.h"
#include "game/builder/ThumbnailPixels.h"
#include "game/records/ProgressData.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"

namespace {

using Texels = std::vector<Engine::Color32>;

constexpr int kMaxThumbnailJobs = 4;
constexpr int kRetryFrames = 2;

Engine::TexturePtr Download(const PatternMeta& meta, const PreviewCache::Action& ended)
{
    // Both callbacks are the same one, because the cache judges the outcome by what the texture
    // holds.
    return GSServer::GetImage(QString::number(meta.PatternId), meta.Width, meta.Height, ended, ended,
                              meta.IsCustom);
}

/// The work of drawing a thumbnail, on a snapshot of the stitches; empty while the pattern is not built.
std::function<Texels()> ThumbnailWork(const PatternMeta& meta)
{
    Tessaly::Stitch::UI::MenuController* library = Tessaly::Stitch::UI::MenuController::instance;
    const PatternDataPtr data = library ? library->GetPatternData(meta.PatternId) : nullptr;
    if (!data || data->Width != meta.Width || data->Height != meta.Height)
        return {};
    if (meta.PatternState == PatternStates::Completed)
        return [data] { return ThumbnailPixels::CalcPatternPixels(*data); };
    // Progress that is missing or does not fit the pattern falls through to the grey picture.
    if (const ProgressDataPtr progress = library->GetProgressData(meta.PatternId);
        progress && progress->Fits(*data))
        return [data, stitched = progress->pixels] { return ThumbnailPixels::CalcProgress(*data, stitched); };
    return [data] { return ThumbnailPixels::CalcGreyPixels(*data); };
}

void Show(const Engine::Sprite& sprite, const Texels& texels)
{
    sprite.texture->SetPixels(sprite.rect, texels);
    sprite.texture->Apply();
}

} // namespace

PatternTexture::PatternTexture() : _previews(Download) {}

void PatternTexture::OnDeactivated()
{
    // The table is emptied as a whole: entries left behind would hold back later drawings of the
    // same ids and count against the limit of four jobs. The mark makes the next GetProgress draw
    // these thumbnails again.
    for (const PatternMetaPtr& meta : std::exchange(_imageTasks, {}))
        meta->Updated = true;
    // With the lists gone, the next request for an id counts as the first again and starts a new
    // build.
    _builds.clear();
}

Engine::TexturePtr PatternTexture::GetPreview(const PatternMetaPtr& metaData, bool canBeHidden,
                                              std::function<void()> oncomplete)
{
    if (!metaData)
        return nullptr;
    // Asked for even when the picture is hidden, so that it starts to load and counts as recently
    // used.
    const auto preview = _previews.Get(*metaData);
    // The waiting list is run once, when the loading ends, so nothing may be added to it after
    // that.
    if (oncomplete && preview->state == PreviewCache::Preview::State::Loading)
        preview->waiting.push_back(std::move(oncomplete));
    const bool hidden = canBeHidden && metaData->Hidden && metaData->PatternState != PatternStates::Completed;
    return hidden ? nullptr : preview->texture;
}

QSize PatternTexture::GetPreviewSize(const PatternMeta& meta)
{
    const auto preview = _previews.Get(meta);
    return preview->state == PreviewCache::Preview::State::Loaded ? preview->texture->Size() : QSize();
}

Engine::Sprite PatternTexture::GetProgress(const PatternMetaPtr& metaData)
{
    Engine::Sprite& sprite = _spritesLib[metaData->PatternId];
    if (!sprite.texture || sprite.rect.size() != QSize(metaData->Width, metaData->Height)) {
        sprite = GetNewSprite(metaData->Width, metaData->Height);
        // A new sprite is transparent and needs a drawing even if the meta was up to date.
        metaData->Updated = true;
    }
    if (metaData->Updated)
        StartRoutine(DrawThumbnail(metaData, sprite));
    return sprite;
}

Engine::Routine PatternTexture::DrawThumbnail(PatternMetaPtr meta, Engine::Sprite sprite)
{
    // One job to a pattern, or an older one could finish last.
    co_await Engine::Until(
        [&] { return _imageTasks.size() < kMaxThumbnailJobs && !_imageTasks.contains(meta->PatternId); });
    // Several calls of GetProgress may have started a routine for the same change. The first to
    // get here clears the mark, and the others stop unless it was set again meanwhile.
    if (!meta->Updated)
        co_return;
    if (meta->PatternState == PatternStates::Clear) {
        meta->Updated = false;
        // This state needs no job: default texels, one to a cell, wipe whatever the sprite showed.
        Show(sprite, Texels(static_cast<std::size_t>(sprite.rect.width()) * sprite.rect.height()));
        co_return;
    }
    // Without the pattern's data the mark stays set, so a later GetProgress tries again.
    const std::function<Texels()> work = ThumbnailWork(*meta);
    if (!work)
        co_return;

    // Cleared with the snapshot, so that a stitch made meanwhile asks for another drawing.
    meta->Updated = false;
    _imageTasks.insert(meta->PatternId, meta);
    Engine::Job<Texels> job(work);
    co_await Engine::Until([&] { return job.IsDone(); });
    // Removed before the result is looked at, so that a failed job frees its slot too.
    _imageTasks.remove(meta->PatternId);
    const std::optional<Texels> texels = job.Take();
    if (texels && std::ssize(*texels) == sprite.rect.width() * sprite.rect.height())
        Show(sprite, *texels);
    else
        meta->Updated = true;
}

void PatternTexture::CreatePatternData(const PatternMetaPtr& meta, Response response,
                                       const Engine::TexturePtr& preview, bool repeat)
{
    // This answer comes before the call returns, whereas a build answers a frame later at the
    // earliest.
    if (!meta || !IsActive()) {
        Engine::Console::Warning("no preview");
        response(nullptr);
        return;
    }
    std::vector<Response>& waiting = _builds[meta->PatternId];
    waiting.push_back(std::move(response));
    // Only the first request for an id starts a build. Later ones join its list, so the picture
    // and `repeat` of the first hold for them all.
    if (waiting.size() == 1)
        StartRoutine(Build(meta, preview, repeat));
}

Engine::Routine PatternTexture::Build(PatternMetaPtr meta, Engine::TexturePtr picture, bool repeat)
{
    using State = PreviewCache::Preview::State;
    if (!picture) {
        // Holding the preview keeps it alive through the wait, even if the cache drops it
        // meanwhile.
        const auto preview = _previews.Get(*meta);
        co_await Engine::Until([&] { return preview->state != State::Loading; });
        if (preview->state == State::Loaded)
            picture = preview->texture;
    }

    PatternDataPtr data;
    if (!picture)
        Engine::Console::Warning("no preview");
    else if (meta->ColorsAmount <= 0)
        Engine::Console::Info("no texture");
    else
        co_await Quantize(meta, picture->Image(), repeat, data);
    if (data)
        co_await Store(meta, data);

    co_await Engine::NextFrame();
    // The list is taken out before the responses run, so one that asks for the same id again
    // starts a new build instead of joining this finished one.
    for (const Response& response : _builds.take(meta->PatternId))
        response(data);
}

// `result` refers to a local of Build, which stays valid because Build awaits this routine to its
// end. It is set only on success.
Engine::Routine PatternTexture::Quantize(PatternMetaPtr meta, QImage picture, bool repeat,
                                         PatternDataPtr& result)
{
    const QSize size(meta->Width, meta->Height);
    const int wanted = meta->ColorsAmount;
    Engine::Job<std::optional<PatternData>> job([picture, size, wanted] {
        return Quantizer::Quantize(Scaling::Rescale(picture, size.width(), size.height()), size, wanted);
    });
    co_await Engine::Until([&] { return job.IsDone(); });
    // Take gives an optional around the quantizer's own optional; a failure of either kind ends up
    // as one empty value.
    std::optional<PatternData> data = job.Take().value_or(std::nullopt);
    if (!data)
        co_return;

    if (const int found = static_cast<int>(data->Palette.size()); found != wanted) {
        GLOBAL::Log(Engine::Format("not the same amount of colors: {0} and {1}", found, wanted));
        if (repeat) {
            co_await Engine::Frames(kRetryFrames);
            // The second run gets `repeat` as false, so there is at most one retry.
            co_await Quantize(meta, picture, false, result);
            co_return;
        }
        // If 12 colours were wanted and 9 found, the pattern is kept and the meta lowered to 9.
        // More than wanted is possible when 1 is asked for, since the quantizer's own minimum is
        // 2; that gives no pattern.
        if (found == 0 || found > wanted)
            co_return;
        meta->ColorsAmount = found;
        WorkFileWork::WriteFile(*meta, WorkFileWork::PatternFolder(meta->PatternId), "Meta");
    }
    GLOBAL::Log("quantization finished");
    result = std::make_shared<PatternData>(std::move(*data));
}

Engine::Routine PatternTexture::Store(PatternMetaPtr meta, PatternDataPtr data)
{
    GLOBAL::Log("writting");
    co_await Engine::NextFrame();
    if (WorkFileWork::WriteFile(*data, WorkFileWork::PatternFolder(meta->PatternId), "Data"))
        GLOBAL::Log("data saved");
}

std::vector<Engine::Color32> PatternTexture::Rescale(const Engine::Texture& tex, int newWidth, int newHeight)
{
    return Scaling::Rescale(tex.Image(), newWidth, newHeight);
}
