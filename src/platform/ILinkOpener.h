#pragma once

#include <QString>

namespace Platform {

/// Opens a web, mail or store address in the app that the device has for it.
class ILinkOpener
{
public:
    virtual ~ILinkOpener() = default;

    virtual void Open(const QString& address) = 0;
};

} // namespace Platform
