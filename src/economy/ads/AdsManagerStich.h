#pragma once

#include "engine/scene/Behaviour.h"

/// Names the game's ad places, and reports every earned rewarded ad to analytics.
class AdsManagerStich : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Their names are at once ad places, promotion placements and the mediation's placement names.
    enum class AdsLocations {
        Coins,
        Share,
        Daily,
        Import,
        Boosters,
        AlbumBuy,
        PatternBuy,
        Promo,
        WelcomeBonus,
        Login,
        Lobby,
        EnterPattern,
        PatternEnd,
        AlbumUnlock,
        PatternUnlock,
        Shop,
        CloseShop,
        ImportPattern,
        CloseDaily,
        GameField,
        GamePause,
        AlbumClose,
        PatternComplete,
    };
    Q_ENUM(AdsLocations)

    static QString NameOf(AdsLocations location);

protected:
    void OnFirstFrame() override;

private:
    void OnRewardCompleted(const QString& place);
};

using AdsLocations = AdsManagerStich::AdsLocations;
