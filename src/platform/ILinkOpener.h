#pragma once

#include <QString>

namespace Platform {

/// Opens a web, mail or store address in the app that the device has for it.
class ILinkOpener
{
public:
    virtual ~ILinkOpener() = default;

    /// Says plainly what could not be opened when nothing on the device opens it.
    virtual void Open(const QString& address) = 0;
    /// Whether something on the device opened the address; says nothing when nothing did.
    virtual bool TryOpen(const QString& address) = 0;
};

} // namespace Platform
