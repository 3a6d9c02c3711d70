#pragma once

#include "server/LocalBackend.h"

#include <QString>

/// The settings of a local backend that keeps its files in the folder, serves the content that was built
/// with this executable and follows the game's calendar.
Server::LocalBackend::Options EmbeddedBackendOptions(const QString& folder);
