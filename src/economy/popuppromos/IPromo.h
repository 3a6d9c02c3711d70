#pragma once

namespace Tessaly::Promo {

/// A popup that has a say in whether it is promoted.
class IPromo
{
public:
    virtual ~IPromo() = default;

    virtual bool CanBeShowed() const = 0;
};

} // namespace Tessaly::Promo
