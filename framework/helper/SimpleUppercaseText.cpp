/*
 * Walks a UTF-8 text one code point at a time and appends the uppercase form of each to a new
 * string.
 */
#include "framework/helper/SimpleUppercaseText.h"

#include "framework/helper/SimpleUppercase.h"
#include "framework/serialization/JsonUtf8.h"

namespace Vorn::Helper {

std::string SimpleUppercaseText(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const auto lead = static_cast<unsigned char>(text[position]);
        // ASCII bytes skip the decoder. Either way the position moves on, which is what ends the
        // loop.
        const char32_t codePoint = lead < 0x80 ? text[position++] : Serialization::DecodeUtf8(text, position);
        // Copies the source bytes unchanged. A genuine U+FFFD in the text takes this path too,
        // with the same result.
        if (codePoint == Serialization::kReplacementCharacter)
            upper.append(text, start, position - start);
        else
            Serialization::AppendUtf8(upper, SimpleUppercase(codePoint));
    }
    return upper;
}

}  // namespace Vorn::Helper
