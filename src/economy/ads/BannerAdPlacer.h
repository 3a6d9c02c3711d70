#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Ads {

/// The banner of one screen: it takes the place of the banner that showed, which comes back when the screen
/// goes.
class BannerAdPlacer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString adPlacementID MEMBER AdPlacementID NOTIFY changed FINAL)

public:
    void Hide();

    QString AdPlacementID;

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnDeactivated() override { Hide(); }
    void OnDestroyed() override { Hide(); }

private:
    bool _hided = false;
    bool _rememberedBanner = false;
    QString _rememberedBannerAdsPlace;
};

} // namespace Tessaly::Ads
