// The JSON forms of a player: the one in the database and the ones that the game reads.
#pragma once

#include "server/Json.h"
#include "server/rules/Player.h"

namespace Server {

std::string EncodePlayer(const Player& player);
Player DecodePlayer(const std::string& text);

Json WalletJson(const Wallet& wallet);
// daysInRow is passed in because the stored count may have lapsed by today.
Json ScriptDataJson(const Player& player, int today, int daysInRow);

} // namespace Server
