#pragma once

namespace Tessaly::Skins {

/// Something that shows a part of the active theme.
class IThemeBehaviour
{
public:
    virtual ~IThemeBehaviour() = default;

    virtual void NotifyThemeChanged() = 0;
};

} // namespace Tessaly::Skins
