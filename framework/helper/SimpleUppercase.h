#pragma once
// The simple (one code point to one) uppercase mapping of Unicode 14, for every script.

namespace Vorn::Helper {

// The code point's uppercase partner, or the code point itself when it has none.
char32_t SimpleUppercase(char32_t codePoint);

}  // namespace Vorn::Helper
