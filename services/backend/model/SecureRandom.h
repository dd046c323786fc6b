#pragma once
// Tickets and player ids come from the system's cryptographic random source; tickets are kept
// only as their SHA-256 digest, so a copy of the store lets no one act as a player.

#include <cstddef>
#include <string>
#include <string_view>

namespace services::backend {

class SecureRandom {
public:
    SecureRandom() = delete;

    // `bytes` random bytes as upper-case hex. Throws std::runtime_error when the source fails.
    static std::string Hex(std::size_t bytes);
    // Lower-case hex of the SHA-256 digest.
    static std::string Sha256Hex(std::string_view text);
};

}  // namespace services::backend
