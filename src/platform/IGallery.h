#pragma once

#include "platform/IPermissions.h"

#include <functional>

namespace Platform {

/// The player's pictures and videos. A pick or a save happens only when it answers Granted.
class IGallery
{
public:
    struct Pick
    {
        QString title;
        QString mimeType;
        /// The gallery may hand over a copy that is no larger than this, in pixels.
        int maxSize = 0;
    };

    struct Saved
    {
        PermissionState permission = PermissionState::Denied;
        /// Why the file was not saved, though that was permitted.
        QString error;
    };

    virtual ~IGallery() = default;

    /// Calls back later with the chosen file's path, which is empty when nothing was chosen.
    virtual PermissionState PickImage(const Pick& pick, std::function<void(const QString&)> picked) = 0;
    /// Copies a picture or a video into an album.
    virtual Saved Save(const QString& path, const QString& album, const QString& fileName, bool video) = 0;
    /// Asks for reading and writing.
    virtual PermissionState RequestPermission() = 0;
};

} // namespace Platform
