#pragma once

#include "server/store/Recovery.h"

/// Tells the player, in a window of the queue, that the built-in backend's records were damaged at the
/// start, and what took their place: the copy of which moment, or a new account. Nothing when they were
/// sound.
void TellOfRecovery(const Server::Recovery& recovery);
