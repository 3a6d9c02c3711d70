/*
 * Keeps the login as one preference key whose presence, not its value, means signed in. Logging in
 * puts a sheet on the system layer, and its answer, yes or no, ends in RefreshAccessToken, which
 * hands over a token when the key is there and an empty one otherwise.
 */
#include "platform/desktop/signin/DesktopSocialSignIn.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "platform/desktop/DeviceSecret.h"
#include "platform/desktop/signin/SignInSheet.h"

namespace Platform {
namespace {

const char* const kSignedIn = "LocalSignIn";

} // namespace

void DesktopSocialSignIn::Initialize(std::function<void()> done)
{
    _initialized = true;
    done();
}

bool DesktopSocialSignIn::IsLoggedIn() const
{
    return Engine::Preferences::Has(kSignedIn);
}

void DesktopSocialSignIn::LogInWithReadPermissions(Handler handler)
{
    // A second call while the sheet is up fails at once; the first caller still gets the sheet's
    // answer.
    if (_sheet) {
        handler({.error = "A sign-in is already under way"});
        return;
    }
    auto* sheet = Engine::Template::Find("LocalSignIn")
                      .Instantiate<SignInSheet>(Engine::Stage::Instance().SystemLayer());
    _sheet = sheet;
    QObject::connect(sheet, &SignInSheet::answered, sheet, [this, handler = std::move(handler)](bool agreed) {
        // Declining leaves the key as it was, so a player who was not signed in gets an empty
        // token without an error.
        if (agreed)
            Engine::Preferences::SetInt(kSignedIn, 1);
        RefreshAccessToken(handler);
    });
}

void DesktopSocialSignIn::RefreshAccessToken(Handler handler)
{
    handler({.accessToken = IsLoggedIn() ? DeviceSecret("sign-in-token") : QString()});
}

void DesktopSocialSignIn::LogOut()
{
    Engine::Preferences::Delete(kSignedIn);
}

} // namespace Platform
