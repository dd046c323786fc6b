#pragma once
// A UTF-8 text in upper case, code point by code point, by the simple one-to-one mapping (so "ß"
// stays and no text grows by letters); bytes that start no well-formed character stay as they are.

#include <string>
#include <string_view>

namespace Vorn::Helper {

std::string SimpleUppercaseText(std::string_view text);

}  // namespace Vorn::Helper
