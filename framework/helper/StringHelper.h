#pragma once
// Small text operations shared by the framework and the game.

#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>

namespace Vorn::Helper {

class StringHelper {
public:
    StringHelper() = delete;

    // Consecutive pieces of chunkSize characters, made as the caller walks them; the last one
    // is shorter when the length is not a multiple. A size below 1 is logged and yields nothing.
    // The pieces view `str`, which must outlive the walk.
    static auto SplitIntoChunks(std::string_view str, int chunkSize) {
        const std::size_t size = ChunkSizeOrZero(chunkSize);
        const std::size_t count = size == 0 ? 0 : (str.size() + size - 1) / size;
        return std::views::iota(std::size_t{0}, count) |
               std::views::transform([str, size](std::size_t i) { return str.substr(i * size, size); });
    }

    // The first character in upper case, then the rest. An empty input is logged and given back.
    static std::string FirstCharToUpper(std::string_view input);

    // Keeps letters a-z and A-Z, digits, blanks and hyphens; every other character goes.
    static std::string RemoveNonAlphanumericCharacters(std::string_view str);

private:
    static std::size_t ChunkSizeOrZero(int chunkSize);
};

}  // namespace Vorn::Helper
