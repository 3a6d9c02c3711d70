#pragma once

#include "economy/daily/DailyConfig.h"
#include "economy/daily/DailyReward.h"
#include "economy/promos/windows/PromoWindow.h"

/// The daily bonus: a tile for each day, and today's claim, plain or doubled for an ad.
class DailyView : public PromoWindow
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dayTemplate MEMBER _dayTemplate NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* parentForDays MEMBER _parentForDays NOTIFY changed FINAL)
    Q_PROPERTY(bool due MEMBER _due NOTIFY changed FINAL)
    Q_PROPERTY(bool canDouble MEMBER _canDouble NOTIFY changed FINAL)
    /// The ad or the backend is awaited.
    Q_PROPERTY(bool claiming MEMBER _claiming NOTIFY changed FINAL)
    /// The last claim did not reach the backend.
    Q_PROPERTY(bool claimFailed MEMBER _claimFailed NOTIFY changed FINAL)
    /// An ad was watched for the claim, which is doubled when it is made.
    Q_PROPERTY(bool doubleEarned MEMBER _doubleEarned NOTIFY changed FINAL)

public:
    void SetData(const CallObject& request) override;
    void UpdateDaily();
    void Confirm() override;
    Q_INVOKABLE void ConfirmX2();
    /// Announces the closing, and closes.
    Q_INVOKABLE void closeDaily();

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnDestroyed() override;

private:
    void KeepTiles(std::size_t count);
    void Claim(bool doubled);
    void SetClaiming(bool claiming);

    QString _dayTemplate;
    QQuickItem* _parentForDays = nullptr;
    std::vector<DailyReward*> _days;
    DailyConfig _config;
    QString _lastPlacemant;
    bool _due = false;
    bool _canDouble = false;
    bool _claiming = false;
    bool _claimFailed = false;
    bool _doubleEarned = false;
};
