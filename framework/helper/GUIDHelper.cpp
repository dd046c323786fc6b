/*
 * Builds random identifiers one character at a time: both public methods hand a length and an
 * alphabet to the same drawing loop, which takes its numbers from the one generator kept in the
 * current runtime's state.
 */
#include "framework/helper/GUIDHelper.h"

#include <cstdint>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/random/Xorshift128.h"

namespace Vorn::Helper {

namespace {

struct GUIDState {
    engine::Xorshift128 generator;  // seeded from the device
};

}  // namespace

std::string GUIDHelper::CreateAlphanumericGUID(int length) { return Draw(length, AlphanumericCharacters); }

std::string GUIDHelper::CreateNumericGUID(int length) { return Draw(length, NumericCharacters); }

std::string GUIDHelper::Draw(int length, std::string_view alphabet) {
    engine::Xorshift128& generator = engine::Runtime::Current().State<GUIDState>().generator;
    std::string guid;
    // 36 for letters and digits, 10 for digits alone, as the end mark of the literal is not
    // counted. The alphabet must not be empty, since an index into it is drawn for each character.
    const auto size = static_cast<std::uint32_t>(alphabet.size());
    for (int i = 0; i < length; ++i) guid.push_back(alphabet[generator.Below(size)]);
    return guid;
}

}  // namespace Vorn::Helper
