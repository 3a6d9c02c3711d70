#pragma once

#include "framework/windows/PopUpType.h"

#include <QVariant>

#include <functional>

/// A request for a queued window.
struct CallObject
{
    PopUpType popupType = PopUpType::SystemMessage;
    QString key;
    bool localizer = false;
    QString text;
    std::function<void()> success;
    /// Its presence also decides whether the window offers to decline.
    std::function<void()> cancel;
    int priority = 0;
    /// For the window: QVariant::fromValue takes any type that can be copied.
    QVariant data;
};
