/*
 * Gives QML the picture and name of one album, which UpdateInfo replaces together under a single
 * signal.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"

namespace Tessaly::Stitch::UI {

/// The panel on an album's page that confirms its purchase.
class AlbumBuyConfirm : public Engine::Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlbumBoughtView)
    Q_PROPERTY(Engine::Texture* albumImage READ AlbumImage NOTIFY changed FINAL)
    Q_PROPERTY(QString albumName MEMBER _albumName NOTIFY changed FINAL)

public:
    void UpdateInfo(Engine::TexturePtr texture, const QString& name)
    {
        // After the swap the parameter holds the old picture until the call returns, so it
        // outlives the bindings that read again on changed().
        _albumImage.swap(texture);
        _albumName = name;
        emit changed();
    }

    Engine::Texture* AlbumImage() const { return _albumImage.get(); }

signals:
    void changed();

private:
    Engine::TexturePtr _albumImage;
    QString _albumName;
};

} // namespace Tessaly::Stitch::UI
