#pragma once

#include "engine/core/Record.h"
#include "engine/graphics/Texture.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

/// The file store: each record is one JSON file in a folder below the data folder. A file name must be one
/// plain path component; any other names no file. With `local`, a read is from the built-in assets.
namespace WorkFileWork {

/// The folder of one pattern's files.
QString PatternFolder(int patternId);

QString GetDirectoryPath(const QString& directory);
/// Empty for a name that is not plain. The extension includes its dot.
QString GetFullPath(const QString& directory, const QString& fileName, const QString& extension);

namespace Detail {

bool Write(const QByteArray& bytes, const QString& directory, const QString& fileName);
std::optional<QByteArray> Read(const QString& directory, const QString& fileName, bool local);
QStringList LocalNames(const QString& directory);

} // namespace Detail

/// Reports a damaged record and moves it aside, as Engine::Files::SetAside does.
void SetAside(const QString& directory, const QString& fileName);

/// Replaces the file whole or not at all. A failure is reported on the console and answered with false.
bool WriteFile(const QString& text, const QString& directory, const QString& fileName);

template <Engine::Record T>
bool WriteFile(const T& record, const QString& directory, const QString& fileName)
{
    return Detail::Write(Engine::ToJson(record).Dump(), directory, fileName);
}

/// The file's text; nothing when it is missing or empty.
std::optional<QString> LoadFile(const QString& directory, const QString& fileName, bool local = false);

/// The file's record; nothing when it is missing, empty or damaged. A record that has IsConsistent() is
/// asked too.
template <Engine::Record T>
std::optional<T> LoadFile(const QString& directory, const QString& fileName, bool local = false)
{
    const std::optional<QByteArray> text = Detail::Read(directory, fileName, local);
    if (!text)
        return std::nullopt;
    std::optional<T> record = Engine::FromJsonText<T>(*text);
    if constexpr (requires { record->IsConsistent(); }) {
        if (record && !record->IsConsistent())
            record.reset();
    }
    if (!record && !local)
        SetAside(directory, fileName);
    return record;
}

/// The same for a record that will be shared; null in place of nothing.
template <Engine::Record T>
std::shared_ptr<T> LoadShared(const QString& directory, const QString& fileName)
{
    std::optional<T> record = LoadFile<T>(directory, fileName);
    return record ? std::make_shared<T>(std::move(*record)) : nullptr;
}

namespace Detail {

template <class T>
std::vector<T> LoadEach(const QString& directory, const QStringList& fileNames, bool local)
{
    std::vector<T> records;
    for (const QString& fileName : fileNames) {
        if (std::optional<T> record = LoadFile<T>(directory, fileName, local))
            records.push_back(std::move(*record));
    }
    return records;
}

} // namespace Detail

/// Answers, before it returns, with the records that could be read.
template <Engine::Record T>
void LoadFilesAsync(const QString& directory, const QStringList& fileNames,
                    const std::function<void(std::vector<T>)>& response)
{
    response(Detail::LoadEach<T>(directory, fileNames, false));
}

/// Every record in a folder of the built-in assets.
template <Engine::Record T>
std::vector<T> LoadFilesLocally(const QString& directory)
{
    return Detail::LoadEach<T>(directory, Detail::LocalNames(directory), true);
}

void RemoveFile(const QString& directory, const QString& fileName);
void RemoveFolder(const QString& directory);

/// The stored JPEG, or else the built-in picture of that name, which is then stored; null with neither.
Engine::TexturePtr LoadImage(const QString& directory, const QString& fileName);

} // namespace WorkFileWork
