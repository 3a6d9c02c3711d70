#pragma once

#include "framework/popups/Popup.h"

namespace Tessaly::Ads {

/// The framework's button for a rewarded ad: there while any ad is ready, and showing the place's reward.
/// It grants nothing itself.
class RewardAdButton : public Engine::Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardAdButtonView)
    Q_PROPERTY(QString adPlacementID READ AdPlacementIDText WRITE SetAdPlacementID NOTIFY changed FINAL)
    /// Whether a press of the button shows the ad.
    Q_PROPERTY(bool autoButtonClick MEMBER AutoButtonClick NOTIFY changed FINAL)
    Q_PROPERTY(QString rewardText MEMBER _rewardText NOTIFY changed FINAL)
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed FINAL)

public:
    void UpdateView();
    Q_INVOKABLE void OnClick();
    /// For the button's press.
    Q_INVOKABLE void Clicked();

    void SetAdPlacementID(const QString& place);
    QString AdPlacementIDText() const { return AdPlacementID; }

    QString AdPlacementID;
    bool AutoButtonClick = true;

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    QString _rewardText;
    bool _shown = false;
};

/// A framework popup that offers a rewarded ad for coins: `Show({place, coins})`, the coins being optional.
class RewardAdPopup : public Tessaly::Popups::Popup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardAdPopupView)
    Q_PROPERTY(Tessaly::Ads::RewardAdButton* adButton MEMBER AdButton NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString coinsRewardedText MEMBER _coinsRewardedText NOTIFY changed FINAL)
    Q_PROPERTY(bool coinMarker MEMBER _coinMarker NOTIFY changed FINAL)

public:
    void Show(const QVariantList& optionalParams) override;

    RewardAdButton* AdButton = nullptr;

signals:
    void changed();

private:
    QString _coinsRewardedText;
    bool _coinMarker = false;
};

} // namespace Tessaly::Ads
