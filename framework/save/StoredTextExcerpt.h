#pragma once
// The start of a stored text for a log line: at most 256 bytes, never ending inside a UTF-8
// sequence.

#include <string>
#include <string_view>

namespace Vorn::Save {

inline constexpr std::size_t kStoredTextExcerptBytes = 256;

std::string StoredTextExcerpt(std::string_view text);

}  // namespace Vorn::Save
