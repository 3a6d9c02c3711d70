/*
 * Serves pictures from a list whose last entry is the one just asked for. Load starts the loader,
 * whose callback settles the state and then runs whatever waits.
 */
#include "game/builder/PreviewCache.h"

namespace {

// A load that leaves only zero bytes counts as failed. Opaque black passes, since its alpha bytes
// are 255.
bool IsBlank(const QImage& picture)
{
    return std::all_of(picture.constBits(), picture.constBits() + picture.sizeInBytes(),
                       [](uchar byte) { return byte == 0; });
}

} // namespace

std::shared_ptr<PreviewCache::Preview> PreviewCache::Get(const PatternMeta& meta)
{
    _previews.remove_if([](const auto& preview) { return preview->state == Preview::State::Failed; });
    const auto cached = std::ranges::find(_previews, meta.PatternId, &Preview::patternId);
    if (cached != _previews.end())
        _previews.splice(_previews.end(), _previews, cached);
    else
        _previews.push_back(Load(meta));
    if (_previews.size() > kCashedAmount)
        _previews.pop_front();
    return _previews.back();
}

std::shared_ptr<PreviewCache::Preview> PreviewCache::Load(const PatternMeta& meta) const
{
    auto preview = std::make_shared<Preview>();
    preview->patternId = meta.PatternId;
    // The callback shares ownership of the preview, so it can finish one that was evicted. The
    // list is emptied before its actions run.
    preview->texture = _loader(meta, [preview] {
        const bool loaded = preview->texture && !IsBlank(preview->texture->Image());
        preview->state = loaded ? Preview::State::Loaded : Preview::State::Failed;
        for (const Action& action : std::exchange(preview->waiting, {}))
            action();
    });
    if (!preview->texture)
        preview->state = Preview::State::Failed;
    return preview;
}
