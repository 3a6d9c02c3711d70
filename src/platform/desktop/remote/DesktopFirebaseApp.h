#pragma once

#include "platform/IFirebaseApp.h"

namespace Platform {

/// The desktop's remote services are part of the game, so nothing can be missing.
class DesktopFirebaseApp : public IFirebaseApp
{
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override
    {
        done(DependencyStatus::Available);
    }
};

} // namespace Platform
