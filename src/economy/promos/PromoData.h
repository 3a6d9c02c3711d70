#pragma once

#include "economy/promos/PromoTypes.h"
#include "engine/core/Record.h"
#include "game/records/Rewardpair.h"

#include <vector>

/// One promotion: where and how often it may show, and what its window is given.
struct PromoData
{
    static constexpr int kUnlimitedShows = -1;

    QString Id;
    int promoType = 0;
    /// The key and template of its window.
    QString PrefabName;
    /// Its preview in the bundle of the lobby's promotion button.
    QString PrefabNamePreview;
    QStringList PlacesToShow;
    int Priority = 0;
    int ShowsPerSession = kUnlimitedShows;
    bool OneTimeOnly = false;
    int ShowPeriodInMinutes = 0;
    bool firstSessionRequire = false;
    /// Whether an interstitial is asked for before the window, and when it is cancelled.
    bool ShowAddBefore = true;
    bool ShowAdOnCancel = false;
    /// Whether it lasts only `hoursAvailable` from its first show.
    bool hasTimerAfterShow = false;
    int hoursAvailable = 0;
    /// The "meta" object of its entry, as JSON text.
    QString jsonString;
    std::vector<Rewardpair> rewards;
    QStringList metaStrings;
    int DaysAfterInstall = 0;

    PromoTypes PromoType() const { return static_cast<PromoTypes>(promoType); }

    /// The meta object as a record; nothing, and a line in the log, when it is not one.
    template <class T>
    std::optional<T> GetMetaAS() const
    {
        std::optional<T> meta = Engine::FromJsonText<T>(jsonString.toUtf8());
        if (!meta)
            LogBadMeta();
        return meta;
    }

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("promoType", self.promoType);
        field("PrefabName", self.PrefabName);
        field("PrefabNamePreview", self.PrefabNamePreview);
        field("PlacesToShow", self.PlacesToShow);
        field("Priority", self.Priority);
        field("ShowsPerSession", self.ShowsPerSession);
        field("OneTimeOnly", self.OneTimeOnly);
        field("ShowPeriodInMinutes", self.ShowPeriodInMinutes);
        field("firstSessionRequire", self.firstSessionRequire);
        field("ShowAddBefore", self.ShowAddBefore);
        field("ShowAdOnCancel", self.ShowAdOnCancel);
        field("hasTimerAfterShow", self.hasTimerAfterShow);
        field("hoursAvailable", self.hoursAvailable);
        field("jsonString", self.jsonString);
        field("rewards", self.rewards);
        field("metaStrings", self.metaStrings);
        field("DaysAfterInstall", self.DaysAfterInstall);
    }

private:
    void LogBadMeta() const;
};

/// The promotions that the game knows.
struct PromoList
{
    std::vector<PromoData> promos;

    /// Highest first.
    void SortByPriority();

    static void Fields(auto& self, auto&& field) { field("promos", self.promos); }
};
