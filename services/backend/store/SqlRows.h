#pragma once
// The rows a statement returned, each column as text (none for NULL).

#include <optional>
#include <string>
#include <vector>

namespace services::backend {

using SqlRow = std::vector<std::optional<std::string>>;
using SqlRows = std::vector<SqlRow>;

}  // namespace services::backend
