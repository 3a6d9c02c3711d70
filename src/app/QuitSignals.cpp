#include "app/QuitSignals.h"

#include "engine/core/App.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <csignal>

namespace {

// A signal handler may do next to nothing, so it only wakes the event loop through this descriptor.
int wakeUp = -1;

} // namespace

void QuitOnSignals()
{
    wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        Engine::App::Quit();
    });
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
}
