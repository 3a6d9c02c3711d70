#pragma once

#include "game/records/Rewardpair.h"

#include <QString>

#include <vector>

struct InviteData
{
    std::vector<Rewardpair> rewardsInviter;
    std::vector<Rewardpair> rewardsNewPlayer;
    bool FirstPromo = false;

    static void Fields(auto& self, auto&& field)
    {
        field("rewardsInviter", self.rewardsInviter);
        field("rewardsNewPlayer", self.rewardsNewPlayer);
        field("FirstPromo", self.FirstPromo);
    }
};

/// What goes into a short link, and what an invitation pays.
struct DynamicLinkConfigFirebase
{
    InviteData inviteData;
    QString kDynamicLinksDomain;
    /// The address whose query carries the payload.
    QString defaultLink;
    QString fallbackLinkIos;
    QString fallbackLinkAndroid;
    QString iosStoreId;
    QString customScheme;
    QString androidBundleId;
    QString iosBundleId;
    QString imageUrl;
    QString Title;
    QString text;

    static void Fields(auto& self, auto&& field)
    {
        field("inviteData", self.inviteData);
        field("kDynamicLinksDomain", self.kDynamicLinksDomain);
        field("defaultLink", self.defaultLink);
        field("fallbackLinkIos", self.fallbackLinkIos);
        field("fallbackLinkAndroid", self.fallbackLinkAndroid);
        field("iosStoreId", self.iosStoreId);
        field("customScheme", self.customScheme);
        field("androidBundleId", self.androidBundleId);
        field("iosBundleId", self.iosBundleId);
        field("imageUrl", self.imageUrl);
        field("Title", self.Title);
        field("text", self.text);
    }
};
