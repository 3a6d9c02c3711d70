#pragma once

#include "engine/core/OrderedMap.h"

#include <QVariant>

namespace Tessaly::Analytics {

/// The parameters of a custom event, in sending order.
using EventParameters = Engine::OrderedMap<QString, QVariant>;

} // namespace Tessaly::Analytics
