// Unguessable values, and the form in which a secret is stored.
#pragma once

#include <string>
#include <string_view>

namespace Server {

std::string RandomHex(std::size_t bytes);
// SHA-256 in hexadecimal. The secrets are long and random, so they need neither salt nor stretching.
std::string HashOf(std::string_view secret);

} // namespace Server
