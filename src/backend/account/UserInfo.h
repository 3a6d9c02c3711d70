#pragma once

#include "backend/account/PlayerScriptData.h"
#include "game/records/Wallet.h"

#include <QMap>

/// The signed-in player as the backend last described them. All is zero or empty until then.
struct UserInfo
{
    QString userId;
    QString DisplayName;
    Wallet currencies;
    PlayerScriptData scriptData;
    QMap<QString, QString> externalIds;

    bool ColorProtected(int patternId, int colorId) const;
    bool RewardForPatternGiven(int patternId) const;
    bool DailyAvailable() const;
    bool RewardedCanBeReseted() const;
    int DaysAfterInstall() const { return scriptData.daysInApp; }
};
