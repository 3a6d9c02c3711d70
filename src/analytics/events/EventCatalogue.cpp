// The names of events and parameters are those that the dashboards know, odd spellings included.

#include "analytics/events/AnalyticsManager.h"
#include "analytics/events/FirebaseAnalyticsExtension.h"
#include "analytics/events/GameFacts.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/time/Time.h"
#include "game/records/PatternMeta.h"
#include "platform/IFacebookEvents.h"
#include "platform/Services.h"

#include <cmath>

using namespace Engine;
using Platform::AnalyticsParameters;

namespace Firebase = Assets::Scripts::Firebase::FirebaseAnalyticsExtension;

namespace {

// Floating point keeps the fraction in the divisions below until Floor cuts it.
constexpr float kSecondsPerMinute = 60;
constexpr float kSecondsPerHour = 3600;

// Whether the first step into the game, and the first step out of a pattern, have had their prefix.
PerRun<bool> inGameSend;
// Shared by pattern_inProgress and pattern_completed: whichever is sent first in a first session
// takes the prefix, and the other then goes without it.
PerRun<bool> OutGameSend;

Platform::IFacebookEvents& Facebook()
{
    return Platform::Get<Platform::IFacebookEvents>();
}

// The reverse order of Send, and like Send without a gate, so the callers ask SendLog first.
void SendFirebaseFirst(const QString& name, const AnalyticsParameters& parameters)
{
    Firebase::SendEvent(name, parameters);
    Facebook().LogAppEvent(name, parameters);
}

QString Prefixed(const QString& name)
{
    return GameFacts::IsFirstSession() ? "first_session_" + name : name;
}

// The marker changes only in a first session, since the && stops before the exchange otherwise.
// The first call finds false, sets true and returns the prefixed name; later calls find true and
// return the plain one.
QString PrefixedOnce(const QString& name, bool& marker)
{
    return GameFacts::IsFirstSession() && !std::exchange(marker, true) ? Prefixed(name) : name;
}

qint64 Floor(float value)
{
    return static_cast<qint64>(std::floor(value));
}

qint64 CellsOf(const PatternMeta& meta)
{
    // Widening the first factor makes the whole product 64-bit, so a large pattern does not
    // overflow an int.
    return qint64{meta.Width} * meta.Height;
}

/// The time spent on the pattern, rounded down to a multiple of `step` minutes.
qint64 Minutes(const PatternMeta& meta, int step)
{
    // With a step of 5, 754 seconds are 2.5 steps, cut to 2 and reported as 10. Anything under one
    // full step is reported as 0.
    return Floor(meta.timeSpendInPattern / (kSecondsPerMinute * static_cast<float>(step))) * step;
}

/// Such as "4k-6k".
QString SizeBucket(const PatternMeta& meta)
{
    constexpr int kThousands = 2;
    constexpr int kBucket = kThousands * 1000;
    const qint64 cells = CellsOf(meta);
    // The integer divisions round the lower end down and the upper end up: 5000 cells give 2 and 3
    // buckets, hence "4k-6k". An exact 4000 gives "4k-4k".
    return Format("{0}k-{1}k", cells / kBucket * kThousands, (cells + kBucket - 1) / kBucket * kThousands);
}

/// Cells a minute, rounded down to a multiple of 25.
qint64 Speed(const PatternMeta& meta)
{
    constexpr int kStep = 25;
    // At least one second, so that a pattern left at once does not divide by zero.
    const float seconds = std::max(1.0F, meta.timeSpendInPattern);
    // The factor 60 / 25 turns cells a second into steps of 25 a minute: 1100 cells in 600 seconds
    // are 4.4 steps, cut to 4 and reported as 100.
    return Floor(static_cast<float>(CellsOf(meta)) * (kSecondsPerMinute / kStep) / seconds) * kStep;
}

} // namespace

void AnalyticsManager::LogApplicationFullReady()
{
    if (!SendLog())
        return;
    // Without an instance there is no start time, and the launch time is reported as 0. Otherwise
    // 2500 milliseconds go out as 2.5 seconds.
    const std::chrono::milliseconds elapsed(Instance ? Instance->StartTime.msecsTo(Time::LocalNow()) : 0);
    SendFirebaseFirst(GameFacts::IsFirstSession() ? "app_ready_firstsession" : "app_ready",
                      {{"launch_time", std::chrono::duration<double>(elapsed).count()}});
}

void AnalyticsManager::FirstSessionEnd(const PatternMeta* meta)
{
    // With no open pattern a default wallet stands in, so the event keeps its full set of
    // parameters.
    const Wallet used = meta ? meta->boostersUsed : Wallet();
    Report("first_session_end", {{"Balance", GameFacts::Balances().Coins},
                                 {"SessionLength", Time::Now()},
                                 {"Shields_Used", used.Shields},
                                 {"Bombs_Used", used.Bombs},
                                 {"Unstitchs_Used", used.Cleaners}});
}

void AnalyticsManager::OnAlbumClicked(const QString& albumName)
{
    // Asked before the preference is touched, so a silenced device does not mark the album as
    // opened.
    if (!SendLog())
        return;
    // One stored key per album name, so `first_open` is about the device's first click across
    // runs, not the first in this session.
    const QString key = "AlbumClickedBefore" + albumName;
    const bool firstOpen = !Preferences::Has(key);
    if (firstOpen)
        Preferences::SetInt(key, 1);
    Send("album_click", {{"Album_Name", albumName}, {"first_open", Format("{0}", firstOpen)}});
}

void AnalyticsManager::OnPatternClicked(int patternId, const QString& albumName)
{
    Report(Prefixed("Open_Pattern_clicked"), {{"Pattern_Id", patternId}, {"Album_name", albumName}});
}

void AnalyticsManager::GameFieldOpen(const QString& albumName, int patternId)
{
    // The gate comes before PrefixedOnce: an event that is held back must not use up the one
    // prefix. Report would build the name before asking.
    if (SendLog())
        Send(PrefixedOnce("gamefield_open", inGameSend),
             {{"Album_Name", albumName}, {"Pattern_Id", patternId}});
}

void AnalyticsManager::LogPatternLeft(const QString& albumName, const PatternMeta& meta, float progress)
{
    if (!SendLog())
        return;
    constexpr int kMinutesStep = 5;
    // The name is built once for both services. A second call would find the marker set and give
    // Firebase the plain name.
    const QString name = PrefixedOnce("pattern_inProgress", OutGameSend);
    AnalyticsParameters parameters{{"Album_Name", albumName},
                                   {"Pattern_Id", meta.PatternId},
                                   {"Time Spend in Minutes", Minutes(meta, kMinutesStep)},
                                   {"Progress", progress},
                                   {"Colors", meta.ColorsAmount},
                                   {"pixels", SizeBucket(meta)},
                                   {"speed", Speed(meta)}};
    Facebook().LogAppEvent(name, parameters);

    // Firebase takes the speed before the colours.
    const auto colors = std::ranges::find(parameters, "Colors", &Platform::AnalyticsParameter::name);
    // Moves the last entry in front of "Colors": Colors, pixels, speed becomes speed, Colors,
    // pixels. This relies on the speed being last in the list and on the name "Colors" being found
    // in it.
    std::rotate(colors, parameters.end() - 1, parameters.end());
    Firebase::SendEvent(name, parameters);
}

void AnalyticsManager::LogPatternCompleted(const QString& albumName, const PatternMeta& meta)
{
    if (!SendLog())
        return;
    constexpr int kMinutesStep = 10;
    // Time goes in steps of ten minutes here, against five in LogPatternLeft: 1500 seconds are
    // reported as 20 here and as 25 there.
    Send(PrefixedOnce("pattern_completed", OutGameSend),
         {{"Album_Name", albumName},
          {"Pattern_Id", meta.PatternId},
          {"Time Spend in Minutes", Minutes(meta, kMinutesStep)},
          {"Shields_Used", meta.boostersUsed.Shields},
          {"Bombs_Used", meta.boostersUsed.Bombs},
          {"Unstitchs_Used", meta.boostersUsed.Cleaners},
          {"Colors", meta.ColorsAmount},
          {"pixels", SizeBucket(meta)},
          {"speed", Speed(meta)},
          {"type", GameFacts::IsTutorialPattern() ? "tutorial" : "standard"}});
}

void AnalyticsManager::LogAlbumProgress(const QString& albumName, int amount, int patternsInAlbum)
{
    // The cast avoids an integer division, and an empty album divides by 1 instead of 0. The
    // result is a fraction: 3 of 12 gives 0.25, not 25.
    const double fraction = static_cast<double>(amount) / std::max(patternsInAlbum, 1);
    Report("album_progress",
           {{"Album_Name", albumName}, {"PatternCompleted", amount}, {"Complete_Percent", fraction}});
}

void AnalyticsManager::LogAlbumComplete(const QString& albumName, float timeSpend)
{
    // Whole hours: 5400 seconds are reported as 1, and anything under an hour as 0.
    Report("album_complete",
           {{"Album_Name", albumName}, {"CompletionTime", Floor(timeSpend / kSecondsPerHour)}});
}

void AnalyticsManager::OnOpenShop()
{
    if (!SendLog())
        return;
    // The shop counts as the first step into the game, so a gamefield_open that follows in this
    // run has no prefix. The shop event itself keeps its prefix on each opening of the first
    // session.
    if (GameFacts::IsFirstSession())
        inGameSend = true;
    Send(Prefixed("Shop"), {});
}

void AnalyticsManager::OnAlbumBuy(const QString& albumName, int price)
{
    Report(Prefixed("buy_album"), {{"AlbumName", albumName}, {"Price", price}});
}

void AnalyticsManager::CoinEarnedOrSpendEvent(const QString& eventKey, int coins)
{
    if (SendLog())
        SendFirebaseFirst(eventKey, {{"Price", coins}});
}

void AnalyticsManager::OnPatternUnlocked(int patternId, const QString& albumName)
{
    Send("reworded_video_pattern_unlock", {{"Pattern_Id", patternId}, {"Album_Name", albumName}});
}

void AnalyticsManager::AlbumAdWatched(const QString& albumName)
{
    Report("New_album_adwatch", {{"Album_Name", albumName}});
}

void AnalyticsManager::AlbumBoughtByAd(const QString& albumName)
{
    Report("New_album_add_unlock", {{"Album_Name", albumName}});
}

void AnalyticsManager::LogPromoShowing(const QString& promoType, const QString& promoId)
{
    Report(Prefixed("Promo_Shown"), {{"Promo_Type", promoType}, {"Promo_Id", promoId}});
}

void AnalyticsManager::LogPromoUsed(const QString& promoType, const QString& promoId)
{
    Report(Prefixed("Promo_Used"), {{"Promo_Type", promoType}, {"Promo_Id", promoId}});
}

void AnalyticsManager::OnRate(const QString& place)
{
    if (!SendLog())
        return;
    // Sent by two direct calls instead of Send, because Facebook gets the parameters and Firebase
    // only the name. The first session is a parameter here, not a prefix.
    Facebook().LogAppEvent(
        "rate_us", {{"first_session", Format("{0}", GameFacts::IsFirstSession())}, {"place", place}}, 0);
    Firebase::SendEvent("rate_us");
}

void AnalyticsManager::OnShare(const QString& shareType)
{
    Report(Prefixed("Share_To"), {{"shared_to", shareType}});
}

void AnalyticsManager::SendInvite()
{
    Report("invite_sent");
}

void AnalyticsManager::InviteUsed()
{
    Report("invite_used");
}
