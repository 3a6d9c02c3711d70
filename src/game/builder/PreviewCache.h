#pragma once

#include "engine/graphics/Texture.h"
#include "game/records/PatternMeta.h"

#include <functional>
#include <list>

/// The pictures of the patterns that were shown last. One that failed to load is asked for anew.
class PreviewCache
{
public:
    using Action = std::function<void()>;
    /// Answers with a transparent texture, or null, and calls back once it is filled or will not be.
    using Loader = std::function<Engine::TexturePtr(const PatternMeta& meta, Action ended)>;

    static constexpr std::size_t kCashedAmount = 15;

    struct Preview
    {
        enum class State { Loading, Loaded, Failed };

        int patternId = 0;
        Engine::TexturePtr texture;
        State state = State::Loading;
        /// Run when the loading ends, well or not.
        std::vector<Action> waiting;
    };

    explicit PreviewCache(Loader loader) : _loader(std::move(loader)) {}

    /// Never null; it goes on loading when it has left the cache.
    std::shared_ptr<Preview> Get(const PatternMeta& meta);

private:
    std::shared_ptr<Preview> Load(const PatternMeta& meta) const;

    Loader _loader;
    /// The least recently used first.
    std::list<std::shared_ptr<Preview>> _previews;
};
