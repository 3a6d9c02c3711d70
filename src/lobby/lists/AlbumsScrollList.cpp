/*
 * Matches the number of pooled cards to the number of albums, then gives each card the album at
 * its own index.
 */
#include "lobby/lists/AlbumsScrollList.h"

#include "engine/core/Console.h"
#include "framework/pools/ClassicObjectPool.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr const char* kCardTemplate = "Lobby/Album";

} // namespace

void AlbumsScrollList::SetAlbums(const std::vector<Album>& albums)
{
    if (!_initted)
        return;
    Grow(std::ssize(albums));
    Shrink(std::ssize(albums));
    // Runs over the cards, not the albums, because Grow can stop early: with 5 albums and 3 cards,
    // the first 3 are shown.
    for (int index = 0; index < _albumsInScroll.size(); ++index)
        _albumsInScroll[index]->SetAlbum(albums[index]);
}

void AlbumsScrollList::Grow(qsizetype count)
{
    while (_albumsInScroll.size() < count) {
        QQuickItem* object = ClassicObjectPool::GetObject(kCardTemplate, _content);
        auto* card = qobject_cast<AlbumView*>(object);
        if (!card) {
            Engine::Console::Info(object ? "Component is absent" : "no prefab");
            // An object of the wrong kind is destroyed, not put back, so the pool does not hand it
            // out again.
            Engine::Destroy(object);
            return;
        }
        _albumsInScroll.append(card);
    }
}

void AlbumsScrollList::Shrink(qsizetype count)
{
    // Takes cards from the end, so those that stay keep their index.
    while (_albumsInScroll.size() > count)
        ClassicObjectPool::PutObject(kCardTemplate, _albumsInScroll.takeLast(), !IsActive());
}

} // namespace Tessaly::Stitch::UI
