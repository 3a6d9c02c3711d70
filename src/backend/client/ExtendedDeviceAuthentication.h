#pragma once

#include "platform/IBackend.h"

/// A device login under an identifier of the game's choice.
class ExtendedDeviceAuthentication : public Platform::DeviceAuthenticationRequest
{
public:
    ExtendedDeviceAuthentication& SetId(const QString& id)
    {
        _data.Set("deviceId", id);
        return *this;
    }
};
