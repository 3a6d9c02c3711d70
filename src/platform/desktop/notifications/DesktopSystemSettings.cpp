/*
 * Answers settings from environment variables and shows the app's own settings sheet, whose switch
 * writes the preference that is read when a reminder falls due.
 */
#include "platform/desktop/notifications/DesktopSystemSettings.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "platform/desktop/notifications/DesktopNotifications.h"

namespace Platform {
namespace {
constexpr double kEaseOutSeconds = 0.25;
}

QString DesktopSystemSettings::GetString(const QString& name) const
{
    return qEnvironmentVariable(name.toUpper().replace('.', '_').toUtf8());
}

bool DesktopSystemSettings::OpenAppDetails()
{
    return Engine::Template::Find("AppDetailsSheet").Instantiate(Engine::Stage::Instance().SystemLayer()) !=
           nullptr;
}

bool AppDetailsPage::NotificationsAllowed() const
{
    return DesktopNotifications::IsAllowed();
}

void AppDetailsPage::ToggleNotifications()
{
    DesktopNotifications::SetAllowed(!NotificationsAllowed());
    // Comes after the choice is stored, because whoever listens reads the property again.
    emit changed();
}

void AppDetailsPage::Close()
{
    // The delay leaves the sheet time to ease out.
    Engine::Destroy(this, kEaseOutSeconds);
}

} // namespace Platform
