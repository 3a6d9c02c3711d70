/*
 * Sends a button press to the store that fits the device. On iOS the first press asks for the
 * review dialog and later ones open the store page; Android goes straight to its page, and other
 * devices do nothing.
 */
#include "economy/rateus/RateUsButton.h"

#include "economy/rateus/NativeReviewRequest.h"
#include "engine/core/App.h"
#include "engine/core/Preferences.h"
#include "platform/IDevice.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"

namespace Tessaly {
namespace {

constexpr auto RATED_IOS_KEY = "iosappwasrated";
constexpr auto kIosStorePage = "itms-apps://itunes.apple.com/app/id";
constexpr auto kAndroidStorePage = "market://details?id=";

} // namespace

RateUsButton::RateUsButton() : _androidPackageID(Engine::App::Identifier()) {}

void RateUsButton::OnButtonClick()
{
    const auto& device = Platform::Get<Platform::IDevice>();
    auto& links = Platform::Get<Platform::ILinkOpener>();
    if (device.IsIos() && !Engine::Preferences::Has(RATED_IOS_KEY)) {
        // The key is written before the request, so the dialog is asked for once, whatever its
        // outcome.
        Engine::Preferences::SetInt(RATED_IOS_KEY, 1);
        NativeReviewRequest::RequestReview();
    } else if (device.IsIos()) {
        links.Open(kIosStorePage + _iosAppID);
    } else if (device.IsAndroid()) {
        links.Open(kAndroidStorePage + _androidPackageID);
    }
}

} // namespace Tessaly
