#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tessaly::Popups {

Q_NAMESPACE
QML_NAMED_ELEMENT(PopupShow)

/// What becomes of the popup that is showing when another is to be shown.
enum class PopupShow {
    DONT_SHOW_IF_OTHERS_SHOWING,
    REPLACE_CURRENT,
    STACK,
    /// The manager's own: shows again a popup that is already in the stack.
    SHOW_PREVIOUS,
};
Q_ENUM_NS(PopupShow)

} // namespace Tessaly::Popups
