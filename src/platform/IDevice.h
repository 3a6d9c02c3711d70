#pragma once

#include <QString>

namespace Platform {

/// What the game may know about the device that it runs on.
class IDevice
{
public:
    virtual ~IDevice() = default;

    /// The login credential: show it only through Engine::Console::Masked.
    virtual QString UniqueIdentifier() const = 0;
    virtual QString Model() const = 0;
    virtual QString OperatingSystem() const = 0;
    /// "Android" takes the phone's paths.
    virtual QString PlatformName() const = 0;
    /// In English, such as "German".
    virtual QString SystemLanguage() const = 0;

    bool IsEditor() const { return PlatformName() == "Editor"; }
    bool IsAndroid() const { return PlatformName() == "Android"; }
    bool IsIos() const { return PlatformName() == "iOS"; }
    bool IsWeb() const { return PlatformName() == "Web"; }
};

} // namespace Platform
