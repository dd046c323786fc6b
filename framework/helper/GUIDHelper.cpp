#include "framework/helper/GUIDHelper.h"

#include <string_view>

#include "engine/random/Random.h"

namespace Vorn::Helper {

std::string GUIDHelper::CreateAlphanumericGUID(int length) { return Draw(length, AlphanumericCharacters); }

std::string GUIDHelper::CreateNumericGUID(int length) { return Draw(length, NumericCharacters); }

std::string GUIDHelper::Draw(int length, std::string_view alphabet) {
    std::string guid;
    const int size = static_cast<int>(alphabet.size());
    for (int i = 0; i < length; ++i) guid.push_back(alphabet[static_cast<std::size_t>(engine::Random::Range(0, size))]);
    return guid;
}

}  // namespace Vorn::Helper
