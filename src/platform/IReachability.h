#pragma once

namespace Platform {

/// Whether the device has a network.
class IReachability
{
public:
    virtual ~IReachability() = default;

    /// False for a moment at the start, until the device has found out.
    virtual bool IsKnown() const = 0;
    virtual bool IsReachable() const = 0;
};

} // namespace Platform
