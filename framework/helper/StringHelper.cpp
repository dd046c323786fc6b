#include "framework/helper/StringHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace Vorn::Helper {

std::size_t StringHelper::ChunkSizeOrZero(int chunkSize) {
    if (chunkSize > 0) return static_cast<std::size_t>(chunkSize);
    engine::Log::Error("StringHelper.SplitIntoChunks: chunk size must be at least 1, was " +
                       std::to_string(chunkSize));
    return 0;
}

std::string StringHelper::FirstCharToUpper(std::string_view input) {
    if (input.empty()) {
        engine::Log::Error("StringHelper.FirstCharToUpper: input cannot be empty");
        return {};
    }
    std::string result(input);
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

// The same set as the pattern "[^a-zA-Z0-9 -]", without building a regular expression per call.
std::string StringHelper::RemoveNonAlphanumericCharacters(std::string_view str) {
    auto isKept = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
    };
    std::string result;
    result.reserve(str.size());
    std::copy_if(str.begin(), str.end(), std::back_inserter(result), isKept);
    return result;
}

}  // namespace Vorn::Helper
