#include "backend/content/BundleFile.h"

#include "backend/boot/GLOBAL.h"
#include "backend/client/BackendCalls.h"
#include "engine/core/Files.h"
#include "game/records/WorkFileWork.h"
#include "platform/IWebLoader.h"

#include <QFileInfo>

using namespace Engine;

bool BundleFile::IsValidCode(const QString& code)
{
    if (Files::IsPlainName(code))
        return true;
    GLOBAL::Log(code.isEmpty() ? "null name for bundle" : "bad name for bundle: " + code);
    return false;
}

BundleFile::BundleFile(const QString& folder, QString code)
    : _code(std::move(code)), _path(WorkFileWork::GetFullPath(folder, _code, ""))
{
}

QDateTime BundleFile::SavedTime() const
{
    return QFileInfo(_path).lastModified();
}

std::optional<AssetBundle> BundleFile::Load() const
{
    std::optional<AssetBundle> bundle = AssetBundle::Parse(Files::Read(_path).value_or(QByteArray()));
    if (!bundle)
        QFile::remove(_path);
    return bundle;
}

void BundleFile::Locate(Platform::IBackend::Handler handler) const
{
    Backend().GetDownloadable(_code + "_Android", std::move(handler));
}

bool BundleFile::IsCurrent(const Platform::BackendReply& location) const
{
    const std::optional<qint64> modified = location.body["lastModified"].ToInt64();
    const QDateTime saved = SavedTime();
    return modified && saved.isValid() && *modified <= saved.toSecsSinceEpoch();
}

void BundleFile::Download(const Platform::BackendReply& location,
                          std::function<void(std::optional<AssetBundle>)> done) const
{
    const QString address = location.body["url"].ToString().value_or(QString());
    const auto take = [address, path = _path, done = std::move(done)](const Platform::WebResult& result) {
        const std::optional<AssetBundle> bundle =
            result.Failed() ? std::nullopt : AssetBundle::Parse(result.bytes);
        if (bundle) {
            GLOBAL::Log("SAVING DOWNLOAD  " + address + " to " + path);
            std::ignore = Files::Write(path, result.bytes);
        } else {
            GLOBAL::Log("No usable bundle came from " + address, LogType::Warning);
        }
        done(bundle);
    };
    Platform::Get<Platform::IWebLoader>().Fetch(address, take);
}
