/*
 * Keeps reminders in memory and mirrors each change of the list to a JSON file, so that they
 * outlast the run. A timer looks for those that are due, takes them off the list and passes them
 * to the deliver function, which by default sends them to the desktop over D-Bus. Whether they may
 * be shown is a preference of its own, read at the moment of delivery.
 */
#include "platform/desktop/notifications/DesktopNotifications.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Record.h"
#include "engine/time/Time.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace Platform {
namespace {

// A reminder can come this much after its time, since the list is looked at only when the timer
// fires.
constexpr std::chrono::seconds kCheckPeriod{30};
constexpr const char* kAllowedKey = "DesktopNotificationsAllowed";

QString SchedulePath()
{
    return Engine::App::DataFolder() + "/notifications.json";
}

qint64 Now()
{
    return Engine::Time::UtcNow().toSecsSinceEpoch();
}

} // namespace

DesktopNotifications::DesktopNotifications(Deliver deliver) : _deliver(std::move(deliver))
{
    // A missing or empty file simply means that nothing is scheduled, so it gives no warning.
    if (const auto stored = Engine::Files::Read(SchedulePath()); stored && !stored->isEmpty()) {
        std::optional<std::vector<Entry>> scheduled = Engine::FromJsonText<std::vector<Entry>>(*stored);
        if (!scheduled)
            Engine::Console::Warning(SchedulePath() + " cannot be read; the reminders start anew");
        _scheduled = std::move(scheduled).value_or(std::vector<Entry>());
    }
    // A reminder to come back is of no use to a player who just has.
    TakeDue();

    _timer.callOnTimeout([this] { DeliverDue(); });
    _timer.start(kCheckPeriod);
}

void DesktopNotifications::Schedule(const LocalNotification& notification)
{
    // An id stands for one reminder, so scheduling it again replaces the earlier one.
    std::erase_if(_scheduled, [&](const Entry& entry) { return entry.id == notification.id; });
    // Rounded up so that a reminder is not early by a fraction: 1.2 seconds becomes 2.
    const qint64 delay = std::chrono::ceil<std::chrono::seconds>(notification.delay).count();
    _scheduled.push_back({notification.id, Now() + delay, notification.title, notification.text});
    Save();
}

void DesktopNotifications::Cancel(int id)
{
    if (std::erase_if(_scheduled, [id](const Entry& entry) { return entry.id == id; }) > 0)
        Save();
}

void DesktopNotifications::DeliverDue()
{
    // The due entries are off the list and saved before the first is delivered. Those that are not
    // allowed are therefore dropped, not kept for later, and a deliver function that changes the
    // schedule does not disturb this loop.
    for (const Entry& entry : TakeDue()) {
        if (IsAllowed())
            _deliver(entry);
    }
}

bool DesktopNotifications::IsAllowed()
{
    // Allowed until the player chooses otherwise.
    return Engine::Preferences::GetInt(kAllowedKey, 1) == 1;
}

void DesktopNotifications::SetAllowed(bool allowed)
{
    Engine::Preferences::SetInt(kAllowedKey, allowed ? 1 : 0);
}

void DesktopNotifications::SendToDesktop(const Entry& entry)
{
    // Asking for a session bus where there is none would try to start one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString service = "org.freedesktop.Notifications";
    constexpr uint kReplacesNone = 0;
    constexpr int kUsualTimeout = -1;
    auto message =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    // The order and the types must match the Notify method, hence the unsigned and signed
    // constants. The body may be read as markup, so it is escaped.
    message.setArguments({Engine::App::ProductName(), kReplacesNone, QString(), entry.title,
                          entry.text.toHtmlEscaped(), QStringList(), QVariantMap(), kUsualTimeout});
    QDBusConnection::sessionBus().send(message);
}

// Moves the due entries to the end and cuts them off, with both groups in their old order. At 100,
// entries due at 90, 150 and 100 leave 150 and return 90 and 100.
std::vector<DesktopNotifications::Entry> DesktopNotifications::TakeDue()
{
    const auto due = std::ranges::stable_partition(
        _scheduled, [now = Now()](const Entry& entry) { return entry.due > now; });
    std::vector<Entry> taken(due.begin(), due.end());
    _scheduled.erase(due.begin(), due.end());
    if (!taken.empty())
        Save();
    return taken;
}

void DesktopNotifications::Save() const
{
    // A failure is on the console, and the schedule still holds for this run.
    std::ignore = Engine::Files::Write(SchedulePath(), Engine::ToJson(_scheduled).Dump());
}

} // namespace Platform
