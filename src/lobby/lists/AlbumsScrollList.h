#pragma once

#include "lobby/lists/AlbumView.h"

namespace Tessaly::Stitch::UI {

/// A plain list of album cards from the object pool, one for each album, for a short list.
class AlbumsScrollList : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The positioner that lays the cards out.
    Q_PROPERTY(QQuickItem* content MEMBER _content NOTIFY changed FINAL)

public:
    void Init() { _initted = true; }
    /// Does nothing before Init.
    void SetAlbums(const std::vector<Album>& albums);

signals:
    void changed();

protected:
    void OnDeactivated() override { Shrink(0); }

private:
    void Grow(qsizetype count);
    void Shrink(qsizetype count);

    QQuickItem* _content = nullptr;
    QList<AlbumView*> _albumsInScroll;
    bool _initted = false;
};

} // namespace Tessaly::Stitch::UI
