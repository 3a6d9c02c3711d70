#pragma once

#include "backend/content/AssetBundle.h"
#include "platform/IBackend.h"

#include <QDateTime>

/// A bundle on the backend and its copy in a folder of the data folder. The copy is always one that parses.
class BundleFile
{
public:
    /// Logs a code that cannot name a bundle.
    static bool IsValidCode(const QString& code);

    BundleFile(const QString& folder, QString code);

    /// When the copy was written; invalid when there is none.
    QDateTime SavedTime() const;
    /// Deletes a copy that does not parse.
    std::optional<AssetBundle> Load() const;

    /// Asks the backend where the bundle is and how old.
    void Locate(Platform::IBackend::Handler handler) const;
    bool IsCurrent(const Platform::BackendReply& location) const;
    void Download(const Platform::BackendReply& location,
                  std::function<void(std::optional<AssetBundle>)> done) const;

private:
    QString _code;
    QString _path;
};
