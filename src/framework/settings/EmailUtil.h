#pragma once

#include <QString>

/// Opens the device's mail composer.
namespace Tessaly::Support::EmailUtil {

void SendEmail(const QString& email, const QString& subject, const QString& body);
/// A blank becomes "%20", never "+", which mail apps would show as it is.
QString MyEscapeURL(const QString& url);

} // namespace Tessaly::Support::EmailUtil
