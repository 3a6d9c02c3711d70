#pragma once

#include "platform/ILocalNotifications.h"

#include <QTimer>

#include <functional>
#include <vector>

namespace Platform {

/// Keeps the schedule in the data folder and, while the game runs, hands what falls due to the desktop.
class DesktopNotifications : public ILocalNotifications
{
public:
    struct Entry
    {
        int id = 0;
        /// In seconds since 1970.
        qint64 due = 0;
        QString title;
        QString text;

        static void Fields(auto& self, auto&& field)
        {
            field("id", self.id);
            field("due", self.due);
            field("title", self.title);
            field("text", self.text);
        }
    };
    using Deliver = std::function<void(const Entry&)>;

    explicit DesktopNotifications(Deliver deliver = SendToDesktop);

    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;

    const std::vector<Entry>& Scheduled() const { return _scheduled; }
    void DeliverDue();

    /// The player's choice on the app's settings page.
    static bool IsAllowed();
    static void SetAllowed(bool allowed);

private:
    static void SendToDesktop(const Entry& entry);

    std::vector<Entry> TakeDue();
    void Save() const;

    Deliver _deliver;
    std::vector<Entry> _scheduled;
    QTimer _timer;
};

} // namespace Platform
