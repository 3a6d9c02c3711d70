/*
 * Holds the game's copy of the player's account and passes changes to it through the backend. A
 * purchase sends a request, and its callback takes over the new balance before the caller's action
 * runs. An earned credit goes a longer way: it is stored in the owed credits before it is sent,
 * and stays there until an answer or a fresh wallet settles it, while a routine sends the rest
 * again. Init sets the instance on which the static methods work.
 */
#include "backend/account/UserManager.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/BackendCalls.h"
#include "backend/client/GSServer.h"
#include "backend/social/FacebookModule.h"
#include "economy/rewards/Rewards.h"
#include "engine/core/Format.h"
#include "engine/time/Time.h"
#include "framework/windows/PopUpManager.h"
#include "platform/IReachability.h"
#include "platform/ISocialSignIn.h"

#include <QCoreApplication>

using namespace Engine;
using Balance = GSServer::Balance;

namespace {

PerRun<UserEvents> events;
PerRun<bool> firstSession;

/// How often the credits still owed are sent again while the backend answers.
constexpr double kOwedRetrySeconds = 15;
/// Long enough to read a sentence of two lines.
constexpr double kCreditNoticeSeconds = 4;

// The pattern is an untranslated sentence with "{0}" for the reward. It is looked up under "Terms"
// here, so callers mark theirs with QT_TRANSLATE_NOOP for the same context.
void TellOfCredit(const char* pattern, const OwedCredits::Credit& credit)
{
    const QString what = credit.IsPicture()
                             ? QCoreApplication::translate("Terms", "the picture that you unlocked")
                             : Rewards::Text(credit.Reward());
    PopUpManager::ShowInfoField(Format(QCoreApplication::translate("Terms", pattern), what),
                                kCreditNoticeSeconds);
}

/// The list's entry with that id, which is appended when there is none.
template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, int Entry::*idField, int id)
{
    // The reference points into the vector, so it holds only until the vector next grows.
    if (const auto found = std::ranges::find(entries, id, idField); found != entries.end())
        return *found;
    Entry& added = entries.emplace_back();
    added.*idField = id;
    return added;
}

} // namespace

UserEvents* UserManager::Events()
{
    return &*events;
}

// Before there is a manager, callers read an empty player instead of having to test for null.
const UserInfo& UserManager::Info()
{
    static const UserInfo nobody;
    return instance ? instance->myInfo : nobody;
}

// May run again without harm: the login is connected only when no connection is held, and the
// exchange lets only the first call load the credits and start the routine. OnDeactivated resets
// both, so the next Init sets them up anew.
void UserManager::Init()
{
    instance = this;
    Initialized = true;
    if (!_onLogin)
        _onLogin = connect(GSServer::Events(), &GSEvents::OnLoginSuccesfull, this, &UserManager::OnLogin);
    if (!std::exchange(_retryingCredits, true)) {
        _owedCredits.Load();
        StartRoutine(RetryOwedCredits());
    }
    // A login that happened before the connection above would go unnoticed, so the account is read
    // now.
    if (GSServer::instance && GSServer::instance->Initialized)
        UpdateData();
}

void UserManager::OnDeactivated()
{
    disconnect(std::exchange(_onLogin, {}));
    // The next Init loads the credits again; Load empties the list first, so none is doubled.
    _retryingCredits = false;
}

// IsDone is cleared before the request, so that AccountDetatilsUpdate can set it once the answer
// is in. The returned key is still to be translated.
QString UserManager::UpdateData()
{
    IsDone = false;
    ReadAccount();
    return QT_TRANSLATE_NOOP("Terms", "CountingCoins");
}

// Listeners hear of the new details first, then the owed credits go out. This is the one place
// that calls the wallet fresh, and so the one where unsure credits are settled.
void UserManager::ReadAccount()
{
    if (GSServer::instance)
        GSServer::instance->GetUserInfo(&myInfo, Guarded(this, [this] {
            AccountDetatilsUpdate();
            SendOwedCredits(true);
        }));
}

void UserManager::OnLogin()
{
    UpdateData();
}

// A listener that throws is logged and does not keep IsDone from being set.
void UserManager::AccountDetatilsUpdate()
{
    try {
        emit Events()->onDetailsChanged();
    } catch (const std::exception& error) {
        GLOBAL::Log(error.what(), LogType::Error);
    }
    IsDone = true;
}

bool UserManager::FirstSession()
{
    return firstSession;
}

void UserManager::SetFirstSession(bool first)
{
    firstSession = first;
    GLOBAL::Log(Format("first session changed: {0}", first));
}

bool UserManager::fb_inited()
{
    return Platform::Get<Platform::ISocialSignIn>().IsInitialized();
}

bool UserManager::fb_logged()
{
    return Platform::Get<Platform::ISocialSignIn>().IsLoggedIn();
}

void UserManager::FB_LoginBtn()
{
    if (fb_logged())
        FacebookModule::Logout();
    else
        FacebookModule::Login();
}

// Answers only from the profiles already held. For an unknown player, or before Init, the callback
// is not called.
void UserManager::GetProfile(const QString& playerID, const std::function<void(const UserProfile&)>& result)
{
    if (instance && instance->profilesInfos.contains(playerID))
        CallIfSet(result, instance->profilesInfos.value(playerID));
}

bool UserManager::IsReady()
{
    return instance && instance->Initialized;
}

// An answer without a wallet keeps the counts last known, and then nothing is announced, even when
// updateRise is true.
void UserManager::TakeWallet(const std::optional<Wallet>& wallet, bool updateRise)
{
    if (!wallet)
        return;
    myInfo.currencies = *wallet;
    if (updateRise)
        AccountDetatilsUpdate();
}

// Neither action is called when the manager is not ready. Otherwise the wallet is taken over
// first, whether the backend agreed or not, so that the action already sees the new counts.
void UserManager::UseCurrency(const QString& currency, int amount, const QString& reason, Action success,
                              Action faild, bool updateRise)
{
    if (!IsReady())
        return;
    const auto finish = [updateRise, success = std::move(success), faild = std::move(faild)](Balance wallet,
                                                                                             bool agreed) {
        instance->TakeWallet(wallet, updateRise);
        CallIfSet(agreed ? success : faild);
    };
    GSServer::UseCurrency(currency, amount, reason, Guarded(instance, finish));
}

// An amount of zero or less owes nothing: it is answered with true at once and never stored. For
// the rest, an answer of false does not mean that the credit is lost, since after a failed
// connection it is kept and sent again.
void UserManager::Credit(const Rewardpair& reward, const QString& reason, std::function<void(bool)> answered,
                         bool updateRise)
{
    if (!IsReady())
        return;
    if (reward.Amount <= 0)
        return CallIfSet(answered, true);
    const int number = instance->_owedCredits.Add(
        {.Currency = reward.Currency, .Amount = reward.Amount, .reason = reason, .userId = Info().userId});
    instance->SendCredit(number, true, std::move(answered), updateRise);
}

// A picture shares the list with the credits. Its patternId must not be 0, as that is what tells
// the two apart.
void UserManager::UnlockPattern(int albumId, int patternId)
{
    if (!IsReady())
        return;
    const int number =
        instance->_owedCredits.Add({.userId = Info().userId, .albumId = albumId, .patternId = patternId});
    instance->SendCredit(number, true, {}, false);
}

// Marking the credit as sending takes it out of Waiting, so the retries cannot send it a second
// time while its answer is due. firstTry decides which notices the player sees; the retries pass
// false and no callback.
void UserManager::SendCredit(int number, bool firstTry, std::function<void(bool)> answered, bool updateRise)
{
    OwedCredits::Credit* credit = _owedCredits.Find(number);
    if (!credit)
        return;
    credit->sending = true;
    if (credit->IsPicture()) {
        _owedCredits.Save();
        GSServer::UnlockPattern(credit->albumId, credit->patternId,
                                Guarded(this, [number, firstTry](const std::optional<QString>& error) {
                                    instance->CreditAnswered(number, firstTry, error);
                                }));
        return;
    }
    // The later judgement of a lost answer compares the wallet with this count, so it has to be
    // set before the save below.
    credit->before = AmountIn(myInfo.currencies, credit->Currency);
    // Written before it is sent, so that a quit before the answer loses nothing.
    _owedCredits.Save();
    // Holds the credit's number and not the pointer, because the list may grow or shrink before
    // the answer comes and move its entries.
    const auto finish = [number, firstTry, updateRise, answered = std::move(answered)](
                            Balance wallet, const std::optional<QString>& error) {
        // The balance and the list are brought up to date before the caller hears, so its callback
        // can read both.
        instance->TakeWallet(wallet, updateRise);
        instance->CreditAnswered(number, firstTry, error);
        CallIfSet(answered, !error);
    };
    GSServer::Credit(credit->Currency, credit->Amount, credit->reason, Guarded(this, finish));
}

// Success and refusal both take the credit off the list; any other error keeps it for a later
// round. The player hears of a success only when it came from a retry, and that a credit is being
// kept only after the first try, so a long outage does not repeat the notice every fifteen
// seconds.
void UserManager::CreditAnswered(int number, bool firstTry, const std::optional<QString>& error)
{
    OwedCredits::Credit* credit = _owedCredits.Find(number);
    if (!credit)
        return;
    credit->sending = false;
    // A copy, because Remove destroys the entry that the pointer leads to, and the notice still
    // needs it.
    const OwedCredits::Credit answered = *credit;
    if (!error) {
        _owedCredits.Remove(number);
        if (!firstTry)
            TellOfCredit(QT_TRANSLATE_NOOP("Terms", "Your kept reward has come: {0}"), answered);
    } else if (OwedCredits::Classify(*error) == OwedCredits::Failure::Refused) {
        _owedCredits.Remove(number);
        TellOfCredit(QT_TRANSLATE_NOOP("Terms", "This reward could not be given: {0}"), answered);
    } else {
        // Unlocking a picture twice does no harm, so only a credit needs the wallet to judge it.
        credit->unsure |=
            !credit->IsPicture() && OwedCredits::Classify(*error) == OwedCredits::Failure::Unsure;
        if (firstTry)
            TellOfCredit(QT_TRANSLATE_NOOP("Terms", "Not given yet: {0}. It is kept for you and comes as "
                                                    "soon as the connection is back."),
                         answered);
    }
    // Has to follow the clearing of sending: Save writes a currency that is still being sent as
    // unsure.
    _owedCredits.Save();
}

// Waits first, then does one of three things in each round: nothing when no credit waits or the
// backend is out of reach, a read of the account when any credit is unsure, or else a direct
// resend. The read sends all that wait once it is answered.
Engine::Routine UserManager::RetryOwedCredits()
{
    while (true) {
        co_await RealSeconds(kOwedRetrySeconds);
        if (_owedCredits.Waiting(myInfo.userId).empty() ||
            !Platform::Get<Platform::IReachability>().IsReachable())
            continue;
        // A credit whose answer was lost is judged by a wallet read after it.
        const std::vector<int> waiting = _owedCredits.Waiting(myInfo.userId);
        // Find cannot return null here, as the numbers were taken from the list just above, with
        // no wait in between.
        if (std::ranges::any_of(waiting, [this](int number) { return _owedCredits.Find(number)->unsure; }))
            ReadAccount();
        else
            SendOwedCredits(false);
    }
}

// Sends what waits for this account, after settling the credits whose answer was lost. Those are
// passed over unless the wallet has just been read, because an old count could not show whether
// they arrived.
void UserManager::SendOwedCredits(bool walletIsFresh)
{
    // Waiting returns a list of its own, so entries can be removed inside the loop.
    for (const int number : _owedCredits.Waiting(myInfo.userId)) {
        OwedCredits::Credit& credit = *_owedCredits.Find(number);
        if (credit.unsure) {
            if (!walletIsFresh)
                continue;
            // With 100 coins before and 50 owed, a wallet of 150 or more counts as given and ends
            // the debt; at 120 the rise is only 20, so the credit is sent again.
            if (AmountIn(myInfo.currencies, credit.Currency) - credit.before >= credit.Amount) {
                // Copied before Remove, which ends the entry that the reference names.
                const OwedCredits::Credit given = credit;
                _owedCredits.Remove(number);
                _owedCredits.Save();
                TellOfCredit(QT_TRANSLATE_NOOP("Terms", "Your kept reward has come: {0}"), given);
                continue;
            }
            // The wallet has shown that it was not given, so it is an ordinary credit again, and
            // SendCredit notes a new count to compare with.
            credit.unsure = false;
        }
        SendCredit(number, false, {}, true);
    }
}

void UserManager::UseBooster(const QString& currency, int amount, Action success, Action faild)
{
    UseCurrency(currency, amount, "booster", std::move(success), std::move(faild), true);
}

void UserManager::ImportAprove(int amount, Action success, Action faild)
{
    UseCurrency("Coins", amount, "import", std::move(success), std::move(faild), true);
}

// No price is passed; what the bombs cost shows only in the wallet that comes back. Listeners are
// told of that wallet after a refusal as well.
void UserManager::BuyBombs(Action success, Action faild)
{
    if (!IsReady())
        return;
    const auto finish = [success = std::move(success), faild = std::move(faild)](Balance wallet,
                                                                                 bool agreed) {
        instance->TakeWallet(wallet, true);
        CallIfSet(agreed ? success : faild);
    };
    GSServer::BuyBombs(Guarded(instance, finish));
}

void UserManager::UseShield(int patternId, int colorId, Action success, Action faild)
{
    if (!IsReady())
        return;
    const auto shielded = [success = std::move(success)](Balance wallet,
                                                         const std::optional<PlayerScriptData>& data) {
        // Not announced yet: the call below does it once the pattern states are in too, so
        // listeners hear once and see both changes.
        instance->TakeWallet(wallet, false);
        // An answer with no states leaves the known ones in place instead of wiping them.
        if (data && !data->patternExtraList.empty())
            instance->myInfo.scriptData.patternExtraList = data->patternExtraList;
        instance->AccountDetatilsUpdate();
        CallIfSet(success);
    };
    const auto refused = [faild = std::move(faild)](Balance wallet) {
        instance->TakeWallet(wallet, true);
        CallIfSet(faild);
    };
    GSServer::UseShield(patternId, colorId, Guarded(instance, shielded), Guarded(instance, refused));
}

// An album that is already owned ends the call silently, with neither action run.
void UserManager::BuyAlbum(int albumId, Action success, Action faild)
{
    if (!IsReady() || std::ranges::count(Info().scriptData.albumsOwned, albumId) > 0)
        return;
    // The answer brings a coin count instead of a whole wallet, so the other currencies stay as
    // they are. The album is entered before the events go out, so that listeners already find it
    // owned.
    const auto bought = [success = std::move(success)](int id, int coins) {
        instance->myInfo.currencies.Coins = coins;
        instance->myInfo.scriptData.albumsOwned.push_back(id);
        emit Events()->onAlbumBought(id);
        instance->AccountDetatilsUpdate();
        CallIfSet(success);
    };
    GSServer::BuyAlbum(albumId, Guarded(instance, bought), std::move(faild));
}

void UserManager::PatternComplete(int patternId, int rewardAmount, Action success, Action faild)
{
    if (!IsReady())
        return;
    const auto finish = [patternId, success = std::move(success), faild = std::move(faild)](bool paid,
                                                                                            Balance wallet) {
        instance->TakeWallet(wallet, false);
        // The |= keeps a completion that is already known when this answer pays nothing. A pattern
        // without an entry gets one either way.
        FindOrAdd(instance->myInfo.scriptData.patternExtraList, &PatternExtraState::id, patternId)
            .completed |= paid;
        CallIfSet(paid ? success : faild);
    };
    GSServer::PatternCompletted(patternId, rewardAmount, Guarded(instance, finish));
}

void UserManager::ShareComplete(Action success, Action faild)
{
    if (!IsReady())
        return;
    const auto finish = [success = std::move(success), faild = std::move(faild)](bool paid, Balance wallet) {
        instance->TakeWallet(wallet, false);
        // Once true it stays true, even when a later share is not paid.
        instance->myInfo.scriptData.shareRewardGiven |= paid;
        CallIfSet(paid ? success : faild);
    };
    GSServer::ShareDone(Guarded(instance, finish));
}

// Each ad counts towards the album. Until the backend hands it over, the number watched is kept as
// the album's pieces, with the time in seconds; then the album joins those owned. onAlbumBought
// goes out in both cases, so a listener has to look at the data to learn whether the album is
// owned.
void UserManager::AdForAlbumWatched(int albumId, const QString& albumName, int /*cost*/)
{
    AnalyticsManager::AlbumAdWatched(albumName);
    const auto finish = [albumId, albumName](bool received, int watched) {
        PlayerScriptData& data = instance->myInfo.scriptData;
        if (received) {
            data.albumsOwned.push_back(albumId);
            AnalyticsManager::AlbumBoughtByAd(albumName);
        } else {
            AlbumPart& part = FindOrAdd(data.albumsParts, &AlbumPart::_id, albumId);
            part.pieces = watched;
            part.lastWatched = static_cast<int>(Time::UtcNow().toSecsSinceEpoch());
        }
        emit Events()->onAlbumBought(albumId);
    };
    const auto failed = [] {
        PopUpManager::ShowInfoField(QCoreApplication::translate("Terms",
                                                                "The video could not be counted, as the "
                                                                "connection failed. Please try again."),
                                    kCreditNoticeSeconds);
    };
    GSServer::AdsAlbumWatched(albumId, Guarded(instance, finish), failed);
}

// The empty callback means that nothing here acts on the answer, and this method leaves myInfo as
// it was.
void UserManager::AdForPatternWatched(int patternId, int adsNeeded)
{
    GSServer::WatchAdsForPattern(patternId, adsNeeded, {});
}
