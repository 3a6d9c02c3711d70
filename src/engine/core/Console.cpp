#include "engine/core/Console.h"

#include <QLoggingCategory>
#include <QMutex>

#include <algorithm>
#include <vector>

namespace Engine::Console {
namespace {

// Information is chatter for developers; warnings and errors are for everyone.
Q_LOGGING_CATEGORY(Category, kCategory, QtWarningMsg)

constexpr qsizetype kShownCharacters = 4;

// Recursive, so that a listener may write to the console itself.
QRecursiveMutex& ListenersMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

std::vector<Listener>& Listeners()
{
    static std::vector<Listener> listeners;
    return listeners;
}

// Under the lock, so that a listener that has stopped listening is never called again.
void Tell(QtMsgType type, const QString& line)
{
    const QMutexLocker lock(&ListenersMutex());
    for (const Listener listener : std::vector(Listeners()))
        listener(type, line);
}

} // namespace

void Info(const QString& line)
{
    Tell(QtInfoMsg, line);
    qCInfo(Category).noquote() << line;
}

void Warning(const QString& line)
{
    Tell(QtWarningMsg, line);
    qCWarning(Category).noquote() << line;
}

void Error(const QString& line)
{
    Tell(QtCriticalMsg, line);
    qCCritical(Category).noquote() << line;
}

void Listen(Listener listener)
{
    const QMutexLocker lock(&ListenersMutex());
    if (std::ranges::find(Listeners(), listener) == Listeners().end())
        Listeners().push_back(listener);
}

void StopListening(Listener listener)
{
    const QMutexLocker lock(&ListenersMutex());
    std::erase(Listeners(), listener);
}

QString Masked(const QString& secret)
{
    return secret.left(std::min(kShownCharacters, secret.size() / 4)) + "...";
}

} // namespace Engine::Console
