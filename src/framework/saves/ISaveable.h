#pragma once

#include "engine/core/Json.h"

namespace Tessaly::Saves {

/// A service that keeps its state as one entry of the save file.
class ISaveable
{
public:
    virtual ~ISaveable() = default;

    virtual QString SaveId() const = 0;
    virtual Engine::Json Save() const = 0;
};

} // namespace Tessaly::Saves
