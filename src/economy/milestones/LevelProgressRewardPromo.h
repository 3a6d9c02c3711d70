#pragma once

#include "economy/promos/windows/PromoWindow.h"

/// The window that explains the gifts on the way through a pattern.
class LevelProgressRewardPromo : public PromoWindow
{
    Q_OBJECT
    QML_ELEMENT
};
