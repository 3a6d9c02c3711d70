/*
 * Carries out the manager's dealings with the backend, links and ratings. A link travels from
 * GetFirstLink or `OnLinkReceived` to CheckLink, which has OfferOf find its reward, and RewardLink
 * pays it once the backend has answered. UseDaily brings the player's record up to date from the
 * server's reply. RateUs and IsRated share two stored preferences that decide whether rating is
 * still offered.
 */
#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "backend/links/DynamicLinkConfig.h"
#include "economy/promos/PromoManager.h"
#include "economy/rateus/NativeReviewRequest.h"
#include "economy/rewards/RewardAnimation.h"
#include "economy/rewards/Rewards.h"
#include "engine/core/App.h"
#include "engine/core/Preferences.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

#include <QUrlQuery>

using namespace Engine;

namespace {

const char* const kInviteLinkKey = "inviteLink";
const char* const kRatedVersionKey = "RatedVersion";
const char* const kReviewDoneKey = "ReviewDone";

/// What a link is worth, and the JSON that the backend is sent with it.
struct LinkOffer
{
    QString data;
    std::vector<Rewardpair> rewards;
};

// An invite takes its reward from the link config and ignores `id`; for other types `id` is the
// key of a remote value holding a promotion. An empty value gives no offer and no log line.
std::optional<LinkOffer> OfferOf(const QString& type, const QString& id)
{
    if (type == "invite") {
        const InviteData& invite = DynamicLinkConfig::Instance().Value().inviteData;
        return LinkOffer{ToJson(invite).Text(), invite.rewardsNewPlayer};
    }
    const QString data = Assets::Scripts::Firebase::FirebaseRemoteConfigExtension::GetValue(id);
    if (data.isEmpty())
        return std::nullopt;
    const auto promo = FromJsonText<PromoData>(data.toUtf8());
    if (!promo) {
        GLOBAL::Log("PromoManager: The remote value " + id + " is not a promotion", LogType::Error);
        return std::nullopt;
    }
    return LinkOffer{data, promo->rewards};
}

// Needs a non-empty list, which CheckLink ensures before it sends the request.
void RewardLink(const std::vector<Rewardpair>& rewards)
{
    // The link is used up by now: the panel shows only a reward that the backend has taken, and one that
    // it has not is kept for the player.
    Rewards::CreditAndShow(rewards.front(), {});
    AnalyticsManager::InviteUsed();
}

/// Only iOS has a review dialog, and it may ask once for each version.
bool MayAskForReview()
{
    return Platform::Get<Platform::IDevice>().IsIos() &&
           Preferences::GetString(kRatedVersionKey) != App::Version();
}

} // namespace

void PromoManager::UseDaily(bool doubleReward, std::function<void(bool)> callback,
                            std::function<void()> unanswered)
{
    // Without a manager neither `callback` nor `unanswered` runs.
    if (!instance)
        return;
    Reminders::OnDailyClaimed();
    const auto answered = [callback = std::move(callback)](bool success, GSServer::Balance wallet,
                                                           int lastDaily, int daysInRow) {
        // First, so that whatever the callback announces finds the bonus claimed.
        if (UserManager* user = UserManager::instance; user && success) {
            user->myInfo.scriptData.LastDaily = lastDaily;
            user->myInfo.scriptData.DaysInRow = daysInRow;
        }
        if (callback)
            callback(success);
        // The manager is looked up again because the callback has run in between. A reply without
        // a wallet leaves the balances alone.
        if (UserManager* user = UserManager::instance; user && wallet)
            user->myInfo.currencies = *wallet;
        // Comes last, so that listeners find the bonus and the balances already updated.
        emit UserManager::Events()->onDetailsChanged();
    };
    GSServer::UseDaily(doubleReward, answered, std::move(unanswered));
}

bool PromoManager::ShowRewardWindow(const std::vector<Rewardpair>& rewards, std::function<void()> giveReward)
{
    // RewardGiven stands last because it opens the panel, which must not happen when the manager
    // is absent or the setting is off.
    return instance && GeneralGameConfig::Instance().Value().ShowRewardWindow &&
           RewardAnimation::RewardGiven(rewards, std::move(giveReward));
}

void PromoManager::CreateLink(const QString& type, const QString& promoId,
                              std::function<void(const QString&)> success)
{
    // A stored link is returned at once, even without a manager and whatever type and id are asked
    // for.
    if (const QString stored = Preferences::GetString(kInviteLinkKey); !stored.isEmpty()) {
        success(stored);
        return;
    }
    if (!instance)
        return;
    DynamicLinkConfig::Instance().CreateLink("type=" + type + "&id=" + promoId,
                                             [success = std::move(success)](const QString& link) {
                                                 GLOBAL::Log(link);
                                                 // Stored before the callback runs, so that a further
                                                 // request made from it already finds the link.
                                                 Preferences::SetString(kInviteLinkKey, link);
                                                 success(link);
                                             });
    AnalyticsManager::SendInvite();
}

void PromoManager::GetFirstLink()
{
    DynamicLinkConfig& config = DynamicLinkConfig::Instance();
    config.Load();
    // Serves links that arrive from now on; one that has already been received is handled just
    // below.
    config.OnLinkReceived = Guarded(this, &CheckLink);
    if (!config.ReceivedStrings().isEmpty()) {
        // A copy, since handling the link takes it off the list.
        const QString first = config.ReceivedStrings().first();
        CheckLink(first);
    }
}

void PromoManager::CheckLink(const QString& link)
{
    GLOBAL::Log("Checking link: " + link);
    const QUrl address(link, QUrl::StrictMode);
    const QUrlQuery query(address);
    const QString type = query.queryItemValue("type");
    const QString id = query.queryItemValue("id");
    // A link must be absolute and carry both values, as the query "type=invite&id=x" does.
    if (!address.isValid() || address.isRelative() || type.isEmpty() || id.isEmpty()) {
        GLOBAL::Log("PromoManager: The link is malformed or names no reward", LogType::Warning);
        return;
    }
    // Taken off the list before the offer is looked up, so a link without a usable reward is not
    // tried again.
    DynamicLinkConfig::Instance().ReceivedStrings().removeOne(link);

    const std::optional<LinkOffer> offer = OfferOf(type, id);
    if (!offer)
        return;
    if (offer->rewards.empty()) {
        GLOBAL::Log("PromoManager: Empty reward!", LogType::Error);
        return;
    }
    // The callback holds its own copy of the rewards, since `offer` ends with this function.
    GSServer::UseLink(type, id, offer->data, [rewards = offer->rewards] { RewardLink(rewards); });
}

void PromoManager::RateUs(const QString& place)
{
    AnalyticsManager::OnRate(place);
    if (MayAskForReview()) {
        NativeReviewRequest::RequestReview();
    } else {
        GLOBAL::GoToStore();
        Preferences::SetInt(kReviewDoneKey, 1);
    }
    // Written after MayAskForReview has read it; the other way round, the dialog would never be
    // asked for.
    Preferences::SetString(kRatedVersionKey, App::Version());
}

bool PromoManager::IsRated()
{
    // On iOS the first RateUs in a version asks for the dialog and leaves this false; a second
    // goes to the store and makes it true until the version changes. Elsewhere one RateUs is
    // enough for good.
    return Preferences::Has(kRatedVersionKey) && Preferences::Has(kReviewDoneKey) && !MayAskForReview();
}
