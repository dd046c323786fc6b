/*
 * Provides the non-inline parts of a few text helpers: checking a chunk size, raising the first
 * character to upper case and stripping characters outside a small ASCII set. Unusable arguments
 * are logged and answered with an empty or zero result.
 */
#include "framework/helper/StringHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/helper/SimpleUppercase.h"
#include "framework/serialization/JsonUtf8.h"

namespace Vorn::Helper {

namespace {

// Moves `end` past the first character; U+FFFD when it is not well formed.
char32_t FirstCodePoint(std::string_view text, std::size_t& end) {
    // Reads the first byte unchecked, so the text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        end = 1;
        return lead;
    }
    return Serialization::DecodeUtf8(text, end);
}

}  // namespace

// Zero tells TextChunks to cut nothing. Without the check a negative size would turn into a huge
// unsigned one. For a valid size of 4, ten characters give (10 + 3) / 4 = 3 pieces, of 4, 4 and 2.
std::size_t StringHelper::ChunkSizeOrZero(int chunkSize) {
    if (chunkSize > 0) return static_cast<std::size_t>(chunkSize);
    engine::Log::Error("StringHelper.SplitIntoChunks: chunk size must be at least 1, was " + std::to_string(chunkSize));
    return 0;
}

std::string StringHelper::FirstCharToUpper(std::string_view input) {
    if (input.empty()) {
        engine::Log::Error("StringHelper.FirstCharToUpper: input cannot be empty");
        return {};
    }
    // The decoder starts reading at this offset and leaves it behind the character, where the
    // unchanged rest begins.
    std::size_t end = 0;
    const char32_t first = FirstCodePoint(input, end);
    if (first == Serialization::kReplacementCharacter) return std::string(input);
    std::string result;
    Serialization::AppendUtf8(result, SimpleUppercase(first));
    result.append(input.substr(end));
    return result;
}

// The same set as the pattern "[^a-zA-Z0-9 -]", without building a regular expression per call.
std::string StringHelper::RemoveNonAlphanumericCharacters(std::string_view str) {
    // Tests single bytes. Every byte of a multi-byte UTF-8 character lies outside these ranges, so
    // such characters vanish whole: "é1" becomes "1".
    auto isKept = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
    };
    std::string result;
    result.reserve(str.size());
    std::copy_if(str.begin(), str.end(), std::back_inserter(result), isKept);
    return result;
}

}  // namespace Vorn::Helper
