#pragma once
// Bounds that keep hostile or broken texts from exhausting the stack or memory.

#include <cstddef>

namespace Vorn::Serialization {

// Arrays and objects nested deeper than this are refused by the reader and the writer.
inline constexpr std::size_t kJsonMaxDepth = 256;
// Texts longer than this are refused before parsing; the reader's allocations grow at most
// linearly with the text, so this bounds its memory.
inline constexpr std::size_t kJsonMaxTextBytes = 16u * 1024u * 1024u;

}  // namespace Vorn::Serialization
