#pragma once
// Small text operations shared by the framework and the game.

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/helper/TextChunks.h"

namespace Vorn::Helper {

class StringHelper {
public:
    StringHelper() = delete;

    // Consecutive pieces of chunkSize characters, made as the caller walks them; the last one
    // is shorter when the length is not a multiple. A size below 1 is logged and yields nothing.
    // The pieces view `str`, which must outlive the walk.
    static TextChunks SplitIntoChunks(std::string_view str, int chunkSize) {
        return TextChunks(str, ChunkSizeOrZero(chunkSize));
    }

    // The first character, a UTF-8 code point, in upper case by its simple one-to-one mapping
    // (so "ß" stays), then the rest unchanged. An empty input is logged and given back; a first
    // byte that starts no well-formed character is left as it is.
    static std::string FirstCharToUpper(std::string_view input);

    // Keeps letters a-z and A-Z, digits, blanks and hyphens; every other character goes.
    static std::string RemoveNonAlphanumericCharacters(std::string_view str);

private:
    static std::size_t ChunkSizeOrZero(int chunkSize);
};

}  // namespace Vorn::Helper
