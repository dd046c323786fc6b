#pragma once
// UTF-8 steps of the codec: strings are kept as UTF-8 and written as UTF-16 escapes.

#include <cstddef>
#include <string>
#include <string_view>

namespace Vorn::Serialization {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the sequence starting at text[position] (a byte of 0x80 or more) and moves position
// past it. An ill-formed sequence gives U+FFFD and skips its maximal valid prefix, at least
// one byte, as Unicode recommends.
char32_t DecodeUtf8(std::string_view text, std::size_t& position);

// Appends a code point; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace Vorn::Serialization
