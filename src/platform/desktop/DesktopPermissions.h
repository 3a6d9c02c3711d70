#pragma once

#include "platform/IPermissions.h"

namespace Platform {

/// A desktop program holds every permission that its user does.
class DesktopPermissions : public IPermissions
{
public:
    PermissionState Request(const QString& /*permission*/) override { return PermissionState::Granted; }
};

} // namespace Platform
