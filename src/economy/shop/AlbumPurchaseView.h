#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/records/Album.h"
#include "game/records/PatternMeta.h"

#include <optional>

namespace Tessaly::UI::Stitch {

/// The lobby's offer of an album that the player does not own, for coins and with its discount's
/// countdown; opened for one pattern of it, it also offers that pattern for one rewarded ad.
class AlbumPurchaseView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed FINAL)
    Q_PROPERTY(QString price MEMBER _price NOTIFY changed FINAL)
    Q_PROPERTY(int patternsAmount MEMBER _patternsAmount NOTIFY changed FINAL)
    Q_PROPERTY(Engine::Texture* preview READ Preview NOTIFY changed FINAL)
    Q_PROPERTY(bool hidden MEMBER _hidden NOTIFY changed FINAL)
    Q_PROPERTY(bool patternForAdsShown MEMBER _patternForAdsShown NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTimer MEMBER _hasTimer NOTIFY changed FINAL)
    Q_PROPERTY(QString timerText MEMBER _timerText NOTIFY changed FINAL)
    /// The backend has agreed: the celebration plays, and OK replaces the buy button.
    Q_PROPERTY(bool bought MEMBER _bought NOTIFY changed FINAL)
    /// The purchase is awaited.
    Q_PROPERTY(bool waiting MEMBER _waiting NOTIFY changed FINAL)

public:
    /// With a pattern, that pattern is offered for an ad too.
    void Open(const Album& album, const PatternMetaPtr& patternMeta);

    Q_INVOKABLE void OnConfirm();
    Q_INVOKABLE void OnGetPatternForAds();
    /// Announces the placement that the window leaves to, and goes.
    Q_INVOKABLE void Close();
    /// After the purchase: opens the album in the lobby and closes.
    Q_INVOKABLE void OpenBoughtAlbum();
    /// For the shared clock's tick.
    Q_INVOKABLE void Timer();
    void WaitAndClose(double seconds);

    /// The coins that the album costs now: its discount, or its price less the patterns already owned.
    static int PriceOf(const Album& album);
    /// Milliseconds until the discount ends; below zero once it has.
    qint64 TimeForAvailable() const;

signals:
    void changed();

private:
    Engine::Texture* Preview() const { return _preview.get(); }
    void SetTitle(const QString& title) { _title = title; }
    void SetPrice(int price) { _price = QString::number(price); }
    void SetPatternsAmount(int amount) { _patternsAmount = amount; }
    void SetPreview(Engine::TexturePtr texture) { _preview = std::move(texture); }

    PatternMetaPtr _patternMeta;
    std::optional<Album> _album;
    std::optional<Album> _currentAlbum;

    QString _title;
    QString _price;
    int _patternsAmount = 0;
    Engine::TexturePtr _preview;
    bool _hidden = false;
    bool _patternForAdsShown = false;
    bool _hasTimer = false;
    QString _timerText;
    bool _bought = false;
    bool _waiting = false;
};

} // namespace Tessaly::UI::Stitch
