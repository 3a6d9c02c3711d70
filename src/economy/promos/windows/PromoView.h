#pragma once

#include "economy/promos/windows/PromoWindow.h"
#include "engine/graphics/Texture.h"
#include "game/records/Album.h"

#include <QColor>

/// The generic window of a promotion: an album for ads or on sale, the fan page, or an invitation.
class PromoView : public PromoWindow
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether a bought album is opened in the lobby.
    Q_PROPERTY(bool openAlbumIfOwned MEMBER OpenAlbumIfOwned NOTIFY changed FINAL)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed FINAL)
    Q_PROPERTY(QString description MEMBER _description NOTIFY changed FINAL)
    Q_PROPERTY(Engine::Texture* albumIcon READ AlbumIcon NOTIFY changed FINAL)
    /// The album's first pattern is a surprise.
    Q_PROPERTY(bool hidden MEMBER _hidden NOTIFY changed FINAL)
    Q_PROPERTY(int price MEMBER _price NOTIFY changed FINAL)
    Q_PROPERTY(bool discount MEMBER _discount NOTIFY changed FINAL)
    Q_PROPERTY(int oldPrice MEMBER _oldPrice NOTIFY changed FINAL)
    Q_PROPERTY(QString discountPercentText MEMBER _discountPercentText NOTIFY changed FINAL)
    Q_PROPERTY(bool adsAvailable MEMBER _adsAvailable NOTIFY changed FINAL)
    Q_PROPERTY(QString adAmountText MEMBER _adAmountText NOTIFY changed FINAL)
    Q_PROPERTY(bool owned MEMBER _owned NOTIFY changed FINAL)
    Q_PROPERTY(QString timerText MEMBER _timerText NOTIFY changed FINAL)
    Q_PROPERTY(QColor timerColor MEMBER _timerColor NOTIFY changed FINAL)

public:
    void SetData(const CallObject& request) override;
    void SetInfo();
    void UpdateAlbum();
    void AlbumBought(int albumId);
    /// For the shared clock's tick.
    Q_INVOKABLE void Timer();
    void TimeForAvailable();

    Q_INVOKABLE void OnBuy();
    /// Records one ad that was watched for the album.
    Q_INVOKABLE void WatchAd();
    /// Runs the agree action and stays open.
    Q_INVOKABLE void SuccessButNotClosed();
    Q_INVOKABLE void OpenFanPage();
    Q_INVOKABLE void Invite();
    void Share();

    Engine::Texture* AlbumIcon() const { return _albumIcon.get(); }

    bool OpenAlbumIfOwned = true;

signals:
    void changed();

protected:
    void OnActivated() override;

private:
    void ShowFirstPattern();
    /// The discount's price while it lasts, else the price less the patterns that are already the player's.
    int PriceNow() const;
    void SetPrice();
    void OpenAlbumInLobby() const;

    // Set only for the two types that offer an album.
    std::optional<Album> _currentAlbum;
    QString _link;

    QString _title;
    QString _description;
    Engine::TexturePtr _albumIcon;
    bool _hidden = false;
    int _price = 0;
    bool _discount = false;
    int _oldPrice = 0;
    QString _discountPercentText;
    bool _adsAvailable = false;
    QString _adAmountText;
    bool _owned = false;
    QString _timerText;
    QColor _timerColor;
};

/// The rate-us promotion, whose agree action does the rating.
class RateUs : public PromoView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RateUsView)

public:
    void SetData(const CallObject& request) override { PromoWindow::SetData(request); }
};
