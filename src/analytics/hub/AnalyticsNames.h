/*
 * Registers three enums with Qt's meta-object system so that NameOf can turn their values into
 * text. The identifiers themselves are the reported strings, so renaming an enumerator changes
 * what is sent.
 */
#pragma once

#include <QMetaEnum>

// The hub's vocabulary. What is sent is the name of a value; one that ends in '_' is a prefix.

namespace Tessaly::Analytics {

// Q_ENUM_NS needs the meta-object that this macro gives the namespace.
Q_NAMESPACE

enum class AnalyticsEvents {
    pl_loading_start = 0,
    pl_loading_end,
    pl_loading_step,
    // PlatformTracker appends a platform name, which gives for instance pl_platform_ios.
    pl_platform_,
    // The numbering jumps from 3 to 9, so 4 to 8 belong to no name.
    pl_ads_rewarded_button_showed = 9,
    pl_ads_rewarded_button_click,
    pl_ads_rewarded_showed,
    pl_ads_rewarded_complete,
    pl_ads_rewarded_canceled,
    pl_ads_insterstitial_showed,
    pl_ads_banner_showed,
    pl_tutorial_started,
    pl_tutorial_completed,
    pl_user_level,
    pl_first_click,
    pl_btn_click,
    pl_scene_changed,
    pl_popup_opened,
    pl_popup_closed,
    pl_level_opened,
    pl_level_started,
    pl_level_failed,
    pl_level_completed,
    pl_new_score,
    pl_achievement,
    pl_resources_add,
    pl_resources_remove,
    pl_daily_bonus_collect,
    pl_social_signup,
    pl_request_checkout,
    pl_request_success,
    pl_share_checkout,
    pl_share_success,
    pl_rateus_show,
    pl_rateus_completed,
    pl_support_initiate,
    pl_support_write,
    pl_support_send,
    pl_session_start_,
    pl_lifetime_,
};
Q_ENUM_NS(AnalyticsEvents)

enum class AnalyticsProperties {
    pr_user_id,
    pr_level,
    pr_level_type,
    pr_level_score,
    pr_content_id,
    pr_content_type,
    pr_placement,
    pr_currency,
    pr_step,
    pr_reason,
};
Q_ENUM_NS(AnalyticsProperties)

enum class AnalyticsPlatformsNames { android, amazon, ios, fb, unknown };
Q_ENUM_NS(AnalyticsPlatformsNames)

template <class Enum>
QString NameOf(Enum value)
{
    // valueToKey returns a null pointer for a number without an enumerator, and the result is then
    // a null QString.
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

} // namespace Tessaly::Analytics
