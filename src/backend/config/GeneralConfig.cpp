#include "backend/config/GeneralConfig.h"

#include "engine/core/App.h"

#include <QStringList>

bool GeneralConfig::OurLesssThan(const QString& version1)
{
    return IsLower(Engine::App::Version(), version1);
}

bool GeneralConfig::IsLower(const QString& version, const QString& other)
{
    if (other.isEmpty())
        return false;
    // A part that is not a number counts as 0, so that a typing mistake locks nobody out.
    const auto number = [](const QString& part) { return part.toLongLong(); };
    return std::ranges::lexicographical_compare(version.split('.'), other.split('.'), {}, number, number);
}
