#include "engine/core/Console.h"

#include <QLoggingCategory>

namespace Engine::Console {
namespace {

Q_LOGGING_CATEGORY(Category, kCategory)

constexpr qsizetype kShownCharacters = 4;

} // namespace

void Info(const QString& line)
{
    qCInfo(Category).noquote() << line;
}

void Warning(const QString& line)
{
    qCWarning(Category).noquote() << line;
}

void Error(const QString& line)
{
    qCCritical(Category).noquote() << line;
}

QString Masked(const QString& secret)
{
    return secret.left(std::min(kShownCharacters, secret.size() / 4)) + "...";
}

} // namespace Engine::Console
