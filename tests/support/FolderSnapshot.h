// What a data folder holds, to tell which files a run has touched.
#pragma once

#include "engine/core/Files.h"

#include <QDir>
#include <QDirIterator>

#include <map>

/// Every file in the folder, by its path inside it.
inline std::map<QString, QByteArray> Snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        files[QDir(folder).relativeFilePath(path)] = Engine::Files::Read(path).value_or("");
    }
    return files;
}
