#pragma once
// Random identifiers from a generator of their own, made once per runtime and seeded from the
// device, so that making one leaves the game's shared draws (engine::Random) as they were.

#include <string>
#include <string_view>

namespace Vorn::Helper {

class GUIDHelper {
public:
    GUIDHelper() = delete;

    static constexpr const char* AlphanumericCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr const char* NumericCharacters = "0123456789";

    // `length` characters, each uniform over its alphabet; empty for a length below 1.
    static std::string CreateAlphanumericGUID(int length);
    static std::string CreateNumericGUID(int length);

private:
    static std::string Draw(int length, std::string_view alphabet);
};

}  // namespace Vorn::Helper
