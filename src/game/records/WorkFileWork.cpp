/*
 * Turns a folder and a name into a path, then reads or writes the whole file there. Records and
 * texts share Detail::Write and Detail::Read, while pictures take their own way through LoadImage.
 * A name that is refused becomes an empty path, which each caller treats as no file. Built-in
 * assets are only read; what is written goes below the data folder.
 */
#include "game/records/WorkFileWork.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"

#include <QBuffer>
#include <QDir>

namespace WorkFileWork {

namespace {

constexpr const char* kRecordExtension = ".json";
constexpr int kJpegQuality = 95;

QDir AssetFolder(const QString& directory)
{
    return QDir(":/assets/" + directory);
}

/// Built-in assets go by their name without the extension. Empty when there is none.
QString AssetPath(const QString& directory, const QString& fileName)
{
    // Cut at the first dot, as baseName() does, so "a.b.json" is looked up as "a" and matches that
    // same file.
    const QString name = fileName.section('.', 0, 0);
    for (const QFileInfo& file : AssetFolder(directory).entryInfoList(QDir::Files)) {
        if (file.baseName() == name)
            return file.filePath();
    }
    return {};
}

bool WriteAt(const QString& path, const QByteArray& bytes)
{
    return !path.isEmpty() && Engine::Files::Write(path, bytes);
}

} // namespace

QString PatternFolder(int patternId)
{
    return Engine::Format("PatternsData/{0}/", patternId);
}

QString GetDirectoryPath(const QString& directory)
{
    // Cleaning drops the closing slash that PatternFolder leaves, so GetFullPath can add its own,
    // and resolves any "..".
    return QDir::cleanPath(Engine::App::DataFolder() + '/' + directory);
}

QString GetFullPath(const QString& directory, const QString& fileName, const QString& extension)
{
    if (!Engine::Files::IsPlainName(fileName)) {
        Engine::Console::Error(Engine::Format("\"{0}\" is not a plain file name", fileName));
        return {};
    }
    return GetDirectoryPath(directory) + '/' + fileName + extension;
}

bool Detail::Write(const QByteArray& bytes, const QString& directory, const QString& fileName)
{
    return WriteAt(GetFullPath(directory, fileName, kRecordExtension), bytes);
}

std::optional<QByteArray> Detail::Read(const QString& directory, const QString& fileName, bool local)
{
    // A built-in asset is found whatever its extension, a stored record only as ".json".
    const QString path =
        local ? AssetPath(directory, fileName) : GetFullPath(directory, fileName, kRecordExtension);
    std::optional<QByteArray> text = path.isEmpty() ? std::nullopt : Engine::Files::Read(path);
    // An empty file counts as missing, so the record loader does not set it aside as damaged.
    return text && !text->isEmpty() ? text : std::nullopt;
}

QStringList Detail::LocalNames(const QString& directory)
{
    // These names keep their extensions; AssetPath cuts them off again when Read looks them up.
    return AssetFolder(directory).entryList(QDir::Files);
}

void SetAside(const QString& directory, const QString& fileName)
{
    const QString path = GetFullPath(directory, fileName, kRecordExtension);
    if (!path.isEmpty())
        Engine::Files::SetAside(path);
}

bool WriteFile(const QString& text, const QString& directory, const QString& fileName)
{
    return Detail::Write(text.toUtf8(), directory, fileName);
}

std::optional<QString> LoadFile(const QString& directory, const QString& fileName, bool local)
{
    // Unlike the record overload, this does not parse the text, so it never sets a file aside.
    const std::optional<QByteArray> text = Detail::Read(directory, fileName, local);
    return text ? std::optional(QString::fromUtf8(*text)) : std::nullopt;
}

void RemoveFile(const QString& directory, const QString& fileName)
{
    const QString path = GetFullPath(directory, fileName, kRecordExtension);
    // A refused name gives an empty path, which does not exist, so nothing is removed. A file that
    // is already gone is no error.
    if (QFile::exists(path) && !QFile::remove(path))
        Engine::Console::Error("Cannot remove " + path);
}

void RemoveFolder(const QString& directory)
{
    const QString path = GetDirectoryPath(directory);
    // The slash matters: without it the data folder itself, or a neighbour whose name merely
    // begins the same, would pass as inside. The path is already cleaned, so ".." cannot hide
    // where it leads.
    const bool inside = path.startsWith(GetDirectoryPath({}) + '/');
    if (!inside || !QDir(path).removeRecursively())
        Engine::Console::Error("Cannot remove " + path);
}

Engine::TexturePtr LoadImage(const QString& directory, const QString& fileName)
{
    const QString path = GetFullPath(directory, fileName, ".jpg");
    const bool stored = QFile::exists(path);
    // The stored file wins over the built-in picture of the same name.
    const QString source = stored ? path : AssetPath(directory, fileName);
    if (source.isEmpty())
        return nullptr;
    // An unreadable file becomes empty bytes, and those a null image, so one test below covers
    // both failures.
    const QImage image = QImage::fromData(Engine::Files::Read(source).value_or(QByteArray()));
    if (image.isNull())
        return nullptr;
    // Only a built-in picture is written, so a stored JPEG is not compressed again at each load.
    // If the write fails, the picture is still returned and the next call starts from the asset
    // again.
    if (QBuffer jpeg; !stored && image.save(&jpeg, "JPG", kJpegQuality))
        WriteAt(path, jpeg.data());
    return Engine::Texture::FromImage(image);
}

} // namespace WorkFileWork
