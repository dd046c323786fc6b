#pragma once
// A statement parameter: text or a 64-bit integer. Statements name them $1, $2, ... in both
// stores' dialects.

#include <cstdint>
#include <string_view>
#include <variant>

namespace services::backend {

using SqlParam = std::variant<std::string_view, std::int64_t>;

}  // namespace services::backend
