#pragma once
// An account's ids, as its owner reads them.

#include <optional>
#include <string>

namespace services::backend {

struct AccountInfo {
    std::string playerId;
    std::optional<std::string> deviceId;
    std::optional<std::string> customId;
};

}  // namespace services::backend
