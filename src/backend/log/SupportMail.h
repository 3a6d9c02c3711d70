#pragma once

#include <QString>

/// Uploads the diagnostics log and opens the device's mail composer.
void ComposeSupportMail(const QString& email, const QString& subject, const QString& body);
