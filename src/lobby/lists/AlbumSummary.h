#pragma once

#include "engine/core/PerRun.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/records/Album.h"
#include "game/records/PatternMeta.h"

namespace Tessaly::Stitch::UI {

/// What an album's card and its page both show: cover, name, progress, price and the ads that unlock it.
class AlbumSummary : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of an album's card and page")
    Q_PROPERTY(QString albumName MEMBER _albumName NOTIFY changed FINAL)
    Q_PROPERTY(Engine::Texture* cover READ Cover NOTIFY changed FINAL)
    Q_PROPERTY(bool coverHidden MEMBER _coverHidden NOTIFY changed FINAL)
    Q_PROPERTY(int patternCount MEMBER _patternCount NOTIFY changed FINAL)
    Q_PROPERTY(int completedCount MEMBER _completedCount NOTIFY changed FINAL)
    Q_PROPERTY(bool bought MEMBER _bought NOTIFY changed FINAL)
    /// Neither bought nor free.
    Q_PROPERTY(bool forSale READ IsForSale NOTIFY changed FINAL)
    Q_PROPERTY(int price MEMBER _price NOTIFY changed FINAL)
    Q_PROPERTY(bool discounted MEMBER _discounted NOTIFY changed FINAL)
    Q_PROPERTY(int oldPrice MEMBER _oldPrice NOTIFY changed FINAL)
    Q_PROPERTY(bool canBeWatchedOut MEMBER _canBeWatchedOut NOTIFY changed FINAL)
    Q_PROPERTY(QString adAmountText MEMBER _adAmountText NOTIFY changed FINAL)
    Q_PROPERTY(double adsBar MEMBER _adsbar NOTIFY changed FINAL)

public:
    /// Shows the album again, as the library now has it, if it is the one with that id.
    void UpdateAlbum(int albumId);
    /// Reports one ad watched towards the album.
    Q_INVOKABLE void AdsWatched();
    /// Reports one ad watched towards the album, wherever it was watched, so that the album's page can say
    /// when the last one unlocks it.
    static void ReportAd(const Album& album, int cost);
    /// Whether an ad was reported for the album since it was last asked, and forgets it.
    static bool TakeAdReport(int albumId);

    void SetAlbumName(const QString& name);
    void SetPreviewImage(Engine::TexturePtr texture);
    void SetPatternCount(int total, bool bought, int complete);
    void SetWatchVideo(bool state);

    Engine::Texture* Cover() const { return _cover.get(); }
    bool IsForSale() const { return !_bought && _currentAlbum && _currentAlbum->Price > 0; }

signals:
    void changed();

protected:
    virtual void Show(const Album& album) = 0;
    /// Takes the album and shows what the two views share; answers its patterns.
    std::vector<PatternMetaPtr> Summarise(const Album& album);
    void UpdatePrice();
    int Price() const { return _price; }
    bool IsBought() const { return _bought; }

    void OnActivated() override;

    std::optional<Album> _currentAlbum;

private:
    inline static Engine::PerRun<std::vector<int>> adsReported;

    QString _albumName;
    Engine::TexturePtr _cover;
    bool _coverHidden = false;
    int _patternCount = 0;
    int _completedCount = 0;
    bool _bought = false;
    int _price = 0;
    bool _discounted = false;
    int _oldPrice = 0;
    bool _canBeWatchedOut = false;
    QString _adAmountText;
    double _adsbar = 0;
};

} // namespace Tessaly::Stitch::UI
