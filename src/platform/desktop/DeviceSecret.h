#pragma once

#include <QString>

namespace Platform {

/// A random text that is made once and kept in a file of the data folder. A file of its own rather than a
/// preference: clearing the preferences must not lose the account. A second copy beside it stands in when
/// the first is damaged; only when both are lost is a new secret made.
QString DeviceSecret(const QString& fileName);

} // namespace Platform
