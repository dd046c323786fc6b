#pragma once
// Random identifiers drawn from the runtime's shared generator (engine::Random), so a seeded
// run repeats them and tests can queue the draws.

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
