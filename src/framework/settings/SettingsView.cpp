/*
 * Carries out the actions of the settings window, mostly by handing them to platform services,
 * pop-ups and the user manager. An invitation takes two steps: Invite asks for a link and keeps it
 * in _link, and Share reads it from there after a short delay. OnActivated and OnFrame keep a copy
 * of the login state, and the changed signal makes the bindings read it again.
 */
#include "framework/settings/SettingsView.h"

#include "backend/account/UserManager.h"
#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "backend/content/AssetProvider.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "economy/promos/PromoManager.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "framework/settings/EmailUtil.h"
#include "framework/settings/HelpView.h"
#include "framework/windows/OpenPopUp.h"
#include "lobby/share/ShareRequest.h"
#include "platform/IBackend.h"
#include "platform/IDevice.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"

#include <QCoreApplication>

namespace Tessaly::UI::Stitch {
namespace {

constexpr double kShareDelaySeconds = 0.1;

const GeneralConfig& Config()
{
    return GeneralGameConfig::Instance().Value();
}

} // namespace

void SettingsView::SendEmail(const QString& email, const QString& subject, const QString& body,
                             std::function<void()> uploadEnded)
{
    // The callback belongs to the log upload, so its call tells nothing about the mail.
    GSServer::SendLog(std::move(uploadEnded));
    const QString stage = Platform::Get<Platform::IBackend>().IsPreview() ? "\n Development" : "";
    Tessaly::Support::EmailUtil::SendEmail(email, subject + stage, body);
}

QString SettingsView::MyEscapeURL(const QString& url)
{
    return Tessaly::Support::EmailUtil::MyEscapeURL(url);
}

QString SettingsView::getSegmentAbbreviation(const QString& segmentName)
{
    static const QHash<QString, QString> kAbbreviations = {
        {"notPayer", "NP"}, {"ActivePayer", "AP"}, {"payer", "P"}, {"cheater", "C"}};
    // The second argument is the default: "payer" gives "P", while a name outside the table comes
    // back unchanged. The lookup is case-sensitive.
    return kAbbreviations.value(segmentName, segmentName);
}

void SettingsView::Help()
{
    // An operator may set a help page of their own; the game's own is the default.
    const QString faq = Config().FaqUrl;
    const QString page = faq.isEmpty() ? HelpView::WritePage() : faq;
    // An empty page and a failed TryOpen both fall through to the help window in the game.
    if (!page.isEmpty() && Platform::Get<Platform::ILinkOpener>().TryOpen(page))
        return;
    // The queue shows one window at a time: the settings give way to the help and come back after it.
    OpenPopUp::OpenHelp([] { OpenPopUp::OpenSettings(); });
    Close();
}

void SettingsView::OpenFanPage()
{
    OpenPopUp::OpenURL(Config().FanUrl);
}

void SettingsView::SendToSupport()
{
    const auto& device = Platform::Get<Platform::IDevice>();
    const QString segment =
        Assets::Scripts::Firebase::FirebaseRemoteConfigExtension::GetValue("payerSegment");
    // The last three slots have no label in the mail: {3} is the user id, {4} the shortened
    // segment and {5} the app version.
    SendEmail(Config().SupportEmail, "Support ",
              Engine::Format("\n \n \n{0} \n  device model:{1} \n os:{2} \n{3} \n{4} \n{5}",
                             Engine::App::ProductName(), device.Model(), device.OperatingSystem(), UserId(),
                             getSegmentAbbreviation(segment), Engine::App::Version()));
}

void SettingsView::Invite()
{
    // The link arrives through a callback that writes to this view, hence the Guarded wrapper with
    // this view as its owner.
    PromoManager::CreateLink("invite", UserId(), Engine::Guarded(this, [this](const QString& link) {
                                 _link = link;
                                 Engine::Console::Info("Start share link " + link);
                                 // _link must be set before this, because Share takes its text
                                 // from the member and not from an argument.
                                 CallLater(kShareDelaySeconds, [this] { Share(); });
                             }));
}

void SettingsView::Share() const
{
    ShareRequest()
        .SetText(_link)
        .SetTitle(Engine::App::ProductName())
        .SetSubject(QCoreApplication::translate("Terms", "sharing"))
        .Share(ShareNetworks::All);
    // Logged as soon as the share call returns, whatever the player then does with it.
    Engine::Console::Info("went through");
}

void SettingsView::ChangeStyle()
{
    AssetProvider::SetCurrentStyle(IsPlainStyle() ? "NewStyle" : "");
    Close();
}

void SettingsView::SignIn()
{
    if (UserManager::instance)
        UserManager::instance->FB_LoginBtn();
}

void SettingsView::OnActivated()
{
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged, &SettingsView::changed);
    _open = true;
    // Taken before the signal, so that the bindings read the right value and OnFrame has a base to
    // compare with.
    _signedIn = UserManager::fb_logged();
    emit changed();
}

// Polls the login state by swapping the stored value for the present one. If true was stored and
// the player is now signed out, changed is raised once; in the next frame both are false and
// nothing happens.
void SettingsView::OnFrame()
{
    // Signing out raises no event.
    if (std::exchange(_signedIn, UserManager::fb_logged()) != UserManager::fb_logged())
        emit changed();
}

bool SettingsView::IsPlainStyle()
{
    return AssetProvider::CurrentStyle().isEmpty();
}

QString SettingsView::UserId()
{
    return UserManager::Info().userId;
}

} // namespace Tessaly::UI::Stitch
