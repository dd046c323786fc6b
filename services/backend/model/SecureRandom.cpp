/*
 * Produces hex text from OpenSSL's random bytes and SHA-256 digests. Both calls throw when OpenSSL
 * reports failure, so a caller never receives a partial result.
 */
#include "services/backend/model/SecureRandom.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace services::backend {

namespace {

std::string ToHex(const unsigned char* data, std::size_t size, const char* digits) {
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first, so the byte 0x3F becomes "3F" with the upper-case digits.
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 0x0F];
    }
    return hex;
}

}  // namespace

std::string SecureRandom::Hex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    // Anything but 1 means the buffer can't be relied on as random.
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("The cryptographic random source failed");
    return ToHex(buffer.data(), buffer.size(), "0123456789ABCDEF");
}

std::string SecureRandom::Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    // SHA-256 sets size to 32, which gives 64 characters.
    return ToHex(digest, size, "0123456789abcdef");
}

}  // namespace services::backend
