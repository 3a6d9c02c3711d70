#pragma once

#include "backend/account/OwedCredits.h"
#include "backend/account/UserInfo.h"
#include "framework/services/Module.h"

#include <QHash>

/// The account's events, which a view may connect to before there is an account.
class UserEvents : public QObject
{
    Q_OBJECT

signals:
    void onDetailsChanged();
    /// Also raised for each ad that is watched towards the album.
    void onAlbumBought(int albumId);
};

struct UserProfile
{
    QString FB_id;
    QString UserName;
    QString UserId;
    QString IconId;
};

/// Holds the player's account and spends from it. The backend owns the economy: each operation sends an
/// event and keeps the wallet that comes back. Before the manager is initialised they do nothing at all.
class UserManager : public Module
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Action = std::function<void()>;

    inline static Engine::Ref<UserManager> instance;
    static UserEvents* Events();
    /// `myInfo` of the instance, or an empty account while there is none.
    static const UserInfo& Info();

    void Init() override;
    QString UpdateData() override;
    /// Tells the views that the account has changed.
    void AccountDetatilsUpdate();

    /// The player's account was made in this run.
    static bool FirstSession();
    static void SetFirstSession(bool first);

    static bool fb_inited();
    static bool fb_logged();
    Q_INVOKABLE void FB_LoginBtn();
    static void GetProfile(const QString& playerID, const std::function<void(const UserProfile&)>& result);
    /// The backend keeps the sign-in and the name, so there is nothing for these two to do.
    static void LogOut_FB() {}
    static void ChangeDisplayedName(const QString& /*newName*/) {}

    /// A positive amount spends and a negative one credits. `updateRise` tells the views.
    static void UseCurrency(const QString& currency, int amount, const QString& reason, Action success = {},
                            Action faild = {}, bool updateRise = true);
    /// Credits a reward that the player has earned. When the backend's answer is a failure the player is
    /// told, and the reward is kept, across runs too, and sent again until the backend takes it.
    /// `answered` says whether it was given at once.
    static void Credit(const Rewardpair& reward, const QString& reason,
                       std::function<void(bool given)> answered = {}, bool updateRise = true);
    /// Unlocks a picture for an ad that was watched; kept and sent again as a credit is.
    static void UnlockPattern(int albumId, int patternId);
    static void UseBooster(const QString& currency, int amount, Action success = {}, Action faild = {});
    static void ImportAprove(int amount, Action success = {}, Action faild = {});
    static void BuyBombs(Action success = {}, Action faild = {});
    static void UseShield(int patternId, int colorId, Action success = {}, Action faild = {});
    static void BuyAlbum(int albumId, Action success = {}, Action faild = {});
    /// These two leave it to the caller to tell the views, when it shows the reward.
    static void PatternComplete(int patternId, int rewardAmount, Action success = {}, Action faild = {});
    static void ShareComplete(Action success = {}, Action faild = {});
    static void AdForAlbumWatched(int albumId, const QString& albumName, int cost = 0);
    void AdForPatternWatched(int patternId, int adsNeeded);

    UserInfo myInfo;
    QHash<QString, UserProfile> profilesInfos;

protected:
    void OnDeactivated() override;

private:
    static bool IsReady();

    void OnLogin();
    void TakeWallet(const std::optional<Wallet>& wallet, bool updateRise);

    /// Reads the account, and then sends the credits still owed.
    void ReadAccount();
    Engine::Routine RetryOwedCredits();
    /// `walletIsFresh`: the wallet held was read after the credits' answers were lost.
    void SendOwedCredits(bool walletIsFresh);
    void SendCredit(int number, bool firstTry, std::function<void(bool)> answered, bool updateRise);
    void CreditAnswered(int number, bool firstTry, const std::optional<QString>& error);

    QMetaObject::Connection _onLogin;
    OwedCredits _owedCredits;
    bool _retryingCredits = false;
};
