#pragma once

#include <QCoreApplication>
#include <QDir>

/// Paths that follow from where the program itself is.
namespace Engine::Utils::PathUtils {

/// The folder two levels above the program's.
inline QString GetProjectFullPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../..");
}

} // namespace Engine::Utils::PathUtils
