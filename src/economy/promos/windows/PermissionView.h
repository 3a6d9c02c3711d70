#pragma once

#include "economy/promos/windows/PromoWindow.h"

/// Asks the player to allow notifications.
class PermissionView : public PromoWindow
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the page opens or not, the player is not asked again.
    Q_INVOKABLE void OpenNativeAppSettings();
};
