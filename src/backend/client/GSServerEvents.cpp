// The game's events: what each sends, and what it makes of the reply.
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/BackendCalls.h"
#include "backend/client/GSServer.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "game/records/PatternData.h"

using namespace Engine;
using Platform::BackendReply;
using Handler = Platform::IBackend::Handler;

namespace {

// The attributes are turned into a Json object before the call returns, as the initializer list
// does not outlive it.
void Send(const QString& key, std::initializer_list<std::pair<QString, Json>> attributes, Handler handler)
{
    Backend().LogEvent(key, Json::Object(attributes), std::move(handler));
}

// Gives nothing when the script data holds no readable wallet. Handlers call it on error replies
// too, so a refusal can still bring the current balance.
GSServer::Balance BalanceOf(const BackendReply& reply)
{
    return FromJson<Wallet>(reply.ScriptData()["balance"]);
}

void WarnOfErrors(const BackendReply& reply)
{
    if (reply.HasErrors())
        GLOBAL::Log(reply.ErrorsText(), LogType::Warning);
}

// Answers in both outcomes, with the bool telling them apart. The balance may be missing even when
// the bool is true, so it has to be tested separately.
Handler SpendingHandler(std::function<void(GSServer::Balance, bool)> answer)
{
    return [answer = std::move(answer)](const BackendReply& reply) {
        if (reply.HasErrors())
            GLOBAL::Log("UseCurrency:" + reply.ErrorsText());
        CallIfSet(answer, BalanceOf(reply), !reply.HasErrors());
    };
}

// The answer takes the bool first and the balance second, the reverse of SpendingHandler.
Handler RewardHandler(const QString& occasion, std::function<void(bool, GSServer::Balance)> answer)
{
    return [occasion, answer = std::move(answer)](const BackendReply& reply) {
        GLOBAL::Log(occasion + (reply.HasErrors() ? " error:" + reply.ErrorsText() : " success"));
        CallIfSet(answer, !reply.HasErrors(), BalanceOf(reply));
    };
}

// Has three outcomes. An error runs `failed`. A "Success" member, whatever its value, answers
// (true, 0), where the 0 is not a count. Anything else means that more watching is needed and
// passes on the count so far: {"amount": 2} answers (false, 2).
Handler AdWatchHandler(std::function<void(bool, int)> answer, GSServer::Action failed = {})
{
    return [answer = std::move(answer), failed = std::move(failed)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            GLOBAL::Log("FailedToBuy: " + reply.body.Text());
            CallIfSet(failed);
        } else if (reply.ScriptData().Has("Success"))
            CallIfSet(answer, true, 0);
        else
            CallIfSet(answer, false, reply.ScriptData()["amount"].ToInt().value_or(0));
    };
}

// Keeps the list free of duplicates when the same pattern or album is granted again.
void AddOnce(std::vector<int>& ids, int id)
{
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

} // namespace

// actionResponse runs after an error as well, so it means that the request has ended and not that
// the segments were accepted.
void GSServer::SetSegmentsSet(const Json& segments, Action actionResponse)
{
    Send("SetSegmentsSet", {{"segments", segments}},
         [done = std::move(actionResponse)](const BackendReply& reply) {
             WarnOfErrors(reply);
             // An exception from the callback stops here and does not travel up into the backend's
             // dispatch of replies.
             try {
                 CallIfSet(done);
             } catch (const std::exception& error) {
                 GLOBAL::Log(error.what(), LogType::Warning);
             }
         });
}

// The local segment changes only once the backend has accepted the change, so a failed request
// leaves the account as it was.
void GSServer::ChangeFirstSessionSegment()
{
    Send("ChangeFirstSessionSegment", {}, [](const BackendReply& reply) {
        WarnOfErrors(reply);
        // Or a lobby that is loaded again before the account is would start the tutorial once more.
        if (!reply.HasErrors() && UserManager::instance)
            UserManager::instance->myInfo.scriptData.newPlayer_SEG = "returning";
    });
}

void GSServer::UseLink(const QString& type, const QString& id, const QString& extraData, Action success)
{
    // Text that does not parse is replaced by an empty object, so the link is still requested,
    // without its extra data.
    const Json data = Json::Parse(extraData.toUtf8()).value_or(Json::Object());
    Send("UseLink", {{"id", id}, {"type", type}, {"data", data}},
         [success = std::move(success)](const BackendReply& reply) {
             if (reply.HasErrors()) {
                 GLOBAL::Log(reply.body.Text());
                 ShowFailure(reply.body.Text());
                 return;
             }
             GLOBAL::Log(reply.ScriptData().Text());
             // A reply without errors is not yet a success: the callback needs the status to be
             // exactly "Success".
             if (reply.ScriptData()["Status"] == Json("Success"))
                 CallIfSet(success);
             // No login took place. The event makes its listeners read the account again, and it
             // is sent for other statuses too.
             emit Events()->OnLoginSuccesfull();
         });
}

// The amount goes out as given, and a positive one is a charge; Credit uses the same event with
// the sign turned.
void GSServer::UseCurrency(const QString& currencyId, int amount, const QString& reason,
                           std::function<void(Balance, bool)> successResponse)
{
    Send("UseCurrency", {{"currencyId", currencyId}, {"amount", amount}, {"reason", reason}},
         SpendingHandler(std::move(successResponse)));
}

// A credit is a negative charge: an amount of 50 is sent as -50. The caller must test whether the
// optional holds a value and not whether its text is empty, since an empty code still means
// failure.
void GSServer::Credit(const QString& currencyId, int amount, const QString& reason,
                      std::function<void(Balance, std::optional<QString>)> answer)
{
    const auto finish = [answer = std::move(answer)](const BackendReply& reply) {
        if (!reply.HasErrors())
            return CallIfSet(answer, BalanceOf(reply), std::nullopt);
        GLOBAL::Log("UseCurrency:" + reply.ErrorsText());
        CallIfSet(answer, BalanceOf(reply), reply.body["error"]["code"].ToString().value_or(QString()));
    };
    Send("UseCurrency", {{"currencyId", currencyId}, {"amount", -amount}, {"reason", reason}}, finish);
}

void GSServer::BuyBombs(std::function<void(Balance, bool)> responseAction)
{
    Send("GetBombs", {}, SpendingHandler(std::move(responseAction)));
}

// On success the script data can still be missing, when "data" is absent or unreadable, so the
// caller has to test it. Both callbacks receive whatever balance the reply carried.
void GSServer::UseShield(int patternId, int colorId,
                         std::function<void(Balance, std::optional<PlayerScriptData>)> success,
                         std::function<void(Balance)> faild)
{
    const auto finish = [success = std::move(success), faild = std::move(faild)](const BackendReply& reply) {
        if (!reply.HasErrors()) {
            CallIfSet(success, BalanceOf(reply), FromJson<PlayerScriptData>(reply.ScriptData()["data"]));
            return;
        }
        ShowConnectionProblems();
        GLOBAL::Log("UseShield:" + reply.ErrorsText());
        CallIfSet(faild, BalanceOf(reply));
    };
    Send("ShieldColor", {{"patternId", patternId}, {"colorId", colorId}}, finish);
}

void GSServer::PatternCompletted(int patternId, int rewardAmount,
                                 std::function<void(bool, Balance)> responseAction)
{
    Send("patternCompleted", {{"patternId", patternId}, {"rewardAmount", rewardAmount}},
         RewardHandler("pattern completed", std::move(responseAction)));
}

void GSServer::ShareDone(std::function<void(bool, Balance)> responseAction)
{
    Send("ShareReward", {}, RewardHandler("share reward", std::move(responseAction)));
}

// Here "balance" is read as a plain number of coins and not as a wallet, so BalanceOf would not
// fit. A balance of 120 for album 7 calls success(7, 120). A reply without a readable number
// counts as failed, but shows no toast.
void GSServer::BuyAlbum(int albumId, std::function<void(int, int)> success, Action faild)
{
    const auto finish = [albumId, success = std::move(success),
                         faild = std::move(faild)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            ShowConnectionProblems();
            CallIfSet(faild);
            GLOBAL::Log("BuyAlbum:" + reply.ErrorsText());
        } else if (const std::optional<int> coins = reply.ScriptData()["balance"].ToInt()) {
            CallIfSet(success, albumId, *coins);
        } else {
            CallIfSet(faild);
        }
    };
    Send("BuyAlbum", {{"albumId", albumId}}, finish);
}

// There is no callback for success: the result shows in the player's own lists, where the album is
// entered as partly owned and the pattern as owned.
void GSServer::GetPattern(int albumId, int patternId, Action faild)
{
    const auto finish = [albumId, patternId, faild = std::move(faild)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            ShowConnectionProblems();
            CallIfSet(faild);
            GLOBAL::Log("GetPattern error:" + reply.ErrorsText());
            return;
        }
        GLOBAL::Log(Format("GetPattern:{0}", reply.ScriptData().Text()));
        // Looked up when the reply arrives and not captured at the start, because the user manager
        // may have come or gone in between.
        if (UserManager* user = UserManager::instance) {
            AddOnce(user->myInfo.scriptData.partialAlbumsOwned, albumId);
            AddOnce(user->myInfo.scriptData.patternsOwned, patternId);
        }
    };
    Send("GetPattern", {{"albumId", albumId}, {"patternId", patternId}}, finish);
}

// Differs from GetPattern in leaving failures to the caller: it shows no toast and hands over the
// error code, which is empty when the reply has none.
void GSServer::UnlockPattern(int albumId, int patternId, std::function<void(std::optional<QString>)> answer)
{
    const auto finish = [albumId, patternId, answer = std::move(answer)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            GLOBAL::Log("GetPattern error:" + reply.ErrorsText());
            return CallIfSet(answer, reply.body["error"]["code"].ToString().value_or(QString()));
        }
        GLOBAL::Log(Format("GetPattern:{0}", reply.ScriptData().Text()));
        if (UserManager* user = UserManager::instance) {
            AddOnce(user->myInfo.scriptData.partialAlbumsOwned, albumId);
            AddOnce(user->myInfo.scriptData.patternsOwned, patternId);
        }
        // Comes after the lists are updated, so the callback already finds the pattern among the
        // player's own.
        CallIfSet(answer, std::nullopt);
    };
    Send("GetPattern", {{"albumId", albumId}, {"patternId", patternId}}, finish);
}

void GSServer::AdsAlbumWatched(int albumId, std::function<void(bool, int)> responseAction, Action failed)
{
    Send("AdsForAlbumWatched", {{"albumId", albumId}},
         AdWatchHandler(std::move(responseAction), std::move(failed)));
}

// No failure callback is passed on, so after an error there is a log entry and responseAction
// stays uncalled.
void GSServer::WatchAdsForPattern(int patternId, int adsNeeded, std::function<void(bool, int)> responseAction)
{
    // The backend expects the pattern's id under this name.
    Send("WatchAdsForPattern", {{"albumId", patternId}, {"adsNeeded", adsNeeded}},
         AdWatchHandler(std::move(responseAction)));
}

// `faild` covers both an error and a reply whose script data is not an object; the toast appears
// for the error alone. Members that are missing read as false or 0: {"result": true, "DaysInRow":
// 3} answers true, no balance, 0 and 3.
void GSServer::UseDaily(bool x2, std::function<void(bool, Balance, int, int)> responseAction, Action faild)
{
    const auto finish = [answer = std::move(responseAction),
                         faild = std::move(faild)](const BackendReply& reply) {
        const Json data = reply.ScriptData();
        if (reply.HasErrors())
            ShowConnectionProblems();
        if (reply.HasErrors() || !data.IsObject())
            CallIfSet(faild);
        else
            CallIfSet(answer, data["result"].ToBool().value_or(false), BalanceOf(reply),
                      data["LastDaily"].ToInt().value_or(0), data["DaysInRow"].ToInt().value_or(0));
    };
    Send("GetDaily", {{"doubleReward", x2 ? 1 : 0}}, finish);
}

// The caller learns nothing of the outcome, which goes to the console.
void GSServer::SendPatternData(const PatternData& data, int id)
{
    Send("savePatternData", {{"patternId", id}, {"patternData", ToJson(data)}},
         [](const BackendReply& reply) {
             Console::Info(reply.HasErrors() ? reply.ErrorsText() : reply.ScriptData()["wallet"].Text());
         });
}

// Consumes a virtual good instead of sending a game event, yet answers in the same way as
// UseCurrency.
void GSServer::UseProduct(const QString& productId, int amount,
                          std::function<void(Balance, bool)> successResponse)
{
    Backend().ConsumeVirtualGood(productId, amount, SpendingHandler(std::move(successResponse)));
}

void GSServer::VirtualBought(const QString& shortCode, std::function<void(const QStringList&)> success)
{
    Backend().BuyVirtualGoods(shortCode, "Coins", 1,
                              [success = std::move(success)](const BackendReply& reply) {
                                  if (reply.HasErrors()) {
                                      ShowConnectionProblems();
                                      Console::Info("Purchase error: " + reply.ErrorsText());
                                      return;
                                  }
                                  GLOBAL::Log("Purchase : " + reply.body.Text());
                                  QStringList bought;
                                  // An item without a readable code adds an empty string, so the
                                  // list is as long as "boughtItems".
                                  for (const Json& item : reply.body["boughtItems"].Items())
                                      bought.append(item["shortCode"].ToString().value_or(QString()));
                                  CallIfSet(success, bought);
                                  // The purchase changed the account, so listeners are told to
                                  // read it again, after the caller has had its list.
                                  emit Events()->OnLoginSuccesfull();
                              });
}
