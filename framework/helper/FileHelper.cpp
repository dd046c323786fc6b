#include "framework/helper/FileHelper.h"

#include <openssl/evp.h>

#include <array>

#include "engine/io/Files.h"

namespace Vorn::Helper {

namespace {

std::string ToLowerHex(const unsigned char* bytes, unsigned int count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (unsigned int i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace

std::optional<std::string> FileHelper::CalculateMD5(const std::filesystem::path& filePath, std::string* error) {
    const std::optional<engine::Bytes> bytes = engine::ReadFileBytes(filePath, error);
    if (!bytes) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes->data(), bytes->size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        if (error) *error = "MD5 digest failed for " + filePath.string();
        return std::nullopt;
    }
    return ToLowerHex(digest.data(), length);
}

}  // namespace Vorn::Helper
