/*
 * Draws random bytes from OpenSSL and hashes secrets, both written as lowercase hexadecimal. Equal
 * secrets give equal hashes, so a stored hash can be found again from the secret.
 */
#include "server/store/Secrets.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace Server {

namespace {

std::string ToHex(std::span<const unsigned char> bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        // The high half comes first: 175 is 10 * 16 + 15 and gives "af", while 5 gives "05", so
        // the length is always twice the number of bytes.
        text += kDigits[byte / kDigits.size()];
        text += kDigits[byte % kDigits.size()];
    }
    return text;
}

} // namespace

std::string RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    // RAND_bytes answers 1 on success; anything else must not pass for random data.
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
        throw std::runtime_error("The system has no random numbers to give");
    return ToHex(random);
}

std::string HashOf(std::string_view secret)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data()))
        throw std::runtime_error("SHA-256 is not available");
    return ToHex(digest);
}

} // namespace Server
